/*
 * Turns the tab-separated enemy tables into one list file of JSON enemy entries, and reports every
 * problem found instead of stopping at the first. parseTable splits a table into lines, and
 * parseRow checks each line's twelve fields through a RowReader. A RowReader appends located
 * messages to a shared problems vector and remembers whether its row failed. enemyLine builds an
 * Enemy from a row, lets the rules compute its numbers, tags and skills, rewrites the skills into
 * finished catalogue text and writes one JSON object through JsonLine. listFile joins the rows,
 * and generate throws CatalogueError with every collected problem if there is any.
 */
#include "Catalogue.h"

#include "qel/enemy/EtvUtil.h"
#include "qel/enemy/model/Enemy.h"
#include "qel/enemy/model/EnemySkill.h"
#include "qel/enemy/model/TemplateData.h"
#include "qel/enemy/model/narrow/Gnoll.h"
#include "qel/enemy/model/narrow/Goblin.h"
#include "qel/enemy/model/narrow/Kobold.h"
#include "qel/enemy/model/narrow/Lizardman.h"
#include "qel/enemy/model/narrow/Oak.h"
#include "qel/enemy/model/narrow/Ogre.h"
#include "qel/enemy/model/narrow/Ratman.h"
#include "qel/enemy/model/narrow/Sahagin.h"
#include "qel/enemy/model/narrow/Troll.h"
#include "qel/enemy/model/narrow/work/Giant1.h"
#include "qel/enemy/model/work/Gimic.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

namespace catalogue {

using namespace qel::enemy::model;

namespace {

// ---------------------------------------------------------------- text

// Characters are counted as the catalogue's readers count them: one per
// code point. Only the Basic Multilingual Plane is allowed, so this is also
// the UTF-16 length.
std::optional<std::u32string> decodeUtf8(std::string_view s)
{
    // Decoding is strict: a bad lead byte, a missing or wrong continuation byte, an overlong form,
    // a surrogate or a value above U+10FFFF makes the whole result nullopt rather than a partial
    // string.
    std::u32string out;
    std::size_t i = 0;
    while (i < s.size()) {
        const auto b0 = static_cast<unsigned char>(s[i]);
        char32_t cp = 0;
        int extra = 0;
        // A byte below 0x80 is its own code point; otherwise the lead byte's high bits say how
        // many continuation bytes follow, and its low bits start the value.
        if (b0 < 0x80) {
            cp = b0;
        } else if ((b0 & 0xE0) == 0xC0) {
            cp = b0 & 0x1F;
            extra = 1;
        } else if ((b0 & 0xF0) == 0xE0) {
            cp = b0 & 0x0F;
            extra = 2;
        } else if ((b0 & 0xF8) == 0xF0) {
            cp = b0 & 0x07;
            extra = 3;
        } else {
            return std::nullopt;
        }
        // The last continuation byte sits at i + extra, which must still lie inside s.
        if (i + static_cast<std::size_t>(extra) >= s.size() && extra > 0) return std::nullopt;
        for (int k = 1; k <= extra; ++k) {
            const auto b = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
            if ((b & 0xC0) != 0x80) return std::nullopt;
            // Each continuation byte adds six low bits; a two-byte form thus joins the lead's 5
            // bits with 6 more, up to 11 bits.
            cp = (cp << 6) | (b & 0x3F);
        }
        // Overlong forms and surrogates are not UTF-8.
        if ((extra == 1 && cp < 0x80) || (extra == 2 && cp < 0x800) || (extra == 3 && cp < 0x10000) ||
            (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF) {
            return std::nullopt;
        }
        out.push_back(cp);
        i += static_cast<std::size_t>(extra) + 1;
    }
    return out;
}

std::size_t length(std::string_view s)
{
    // Falls back to the byte count when s is not UTF-8; RowReader::text and the contents check run
    // textProblem first, so they always count code points.
    const auto d = decodeUtf8(s);
    return d ? d->size() : s.size();
}

bool contains(std::string_view s, std::string_view part) { return s.find(part) != std::string_view::npos; }

bool startsWith(std::string_view s, std::string_view prefix) { return s.substr(0, prefix.size()) == prefix; }

void replaceAll(std::string& s, std::string_view from, std::string_view to)
{
    // The search resumes after the inserted text, so text that was just inserted is never searched
    // again.
    for (std::size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size())) {
        s.replace(at, from.size(), to);
    }
}

std::vector<std::string> split(std::string_view s, std::string_view separator)
{
    // Always returns at least one part: an empty input gives one empty string, and a trailing
    // separator gives a trailing empty part.
    std::vector<std::string> parts;
    std::size_t from = 0;
    for (;;) {
        const std::size_t at = s.find(separator, from);
        if (at == std::string_view::npos) {
            parts.emplace_back(s.substr(from));
            return parts;
        }
        parts.emplace_back(s.substr(from, at - from));
        from = at + separator.size();
    }
}

// Why a text cannot stand in the list file as it is, or "" when it can. The
// file escapes nothing but the CR LF of descriptions, so a character that
// JSON requires to be escaped must not occur; nor may anything outside the
// Basic Multilingual Plane, or blanks at either end.
std::string textProblem(std::string_view s, bool lineBreaksAllowed = false)
{
    // The returned phrase completes a message that starts with the field name and the quoted
    // value.
    const auto d = decodeUtf8(s);
    if (!d) return "is not valid UTF-8";
    for (char32_t c : *d) {
        if (c == U'"') return "holds a double quote (\"), which the list file would have to escape";
        if (c == U'\\') return "holds a backslash, which the list file would have to escape";
        // With lineBreaksAllowed, CR and LF skip the control check; only the contents need them,
        // and JsonLine escapes exactly these two.
        if ((c == U'\r' || c == U'\n') && lineBreaksAllowed) continue;
        if (c < 0x20 || c == 0x7F) return "holds a control character (line break, tab or similar)";
        if (c > 0xFFFF) return "holds a character outside the Basic Multilingual Plane";
    }
    if (!d->empty()) {
        // Blanks are the ASCII space and the ideographic space U+3000; tabs and other whitespace
        // below 0x20 are already refused as control characters.
        const auto blank = [](char32_t c) { return c == U' ' || c == U'\u3000'; };
        if (blank(d->front()) || blank(d->back())) return "starts or ends with a blank";
    }
    return "";
}

std::string inQuotes(std::string_view s) { return "\"" + std::string(s) + "\""; }

// ---------------------------------------------------------------- names of the table

template <class T>
struct Named {
    // Pairs the spelling a table uses with the rules constant it selects.
    std::string_view name;
    const T* constant;
};

// The spellings a table may use in its type column; the same arrays also supply the choices listed
// in error messages.
const std::array<Named<EnemyType>, 9>& typeNames()
{
    static const std::array<Named<EnemyType>, 9> names{{
        {"ARMOROR", EnemyType::ARMOROR},
        {"FENCER", EnemyType::FENCER},
        {"GRAPPLER", EnemyType::GRAPPLER},
        {"SUPPORTER", EnemyType::SUPPORTER},
        {"HEALER", EnemyType::HEALER},
        {"SPEAR", EnemyType::SPEAR},
        {"ARCHER", EnemyType::ARCHER},
        {"SHOOTER", EnemyType::SHOOTER},
        {"BOMMER", EnemyType::BOMMER},
    }};
    return names;
}

const std::array<Named<EnemyRank>, 5>& rankNames()
{
    static const std::array<Named<EnemyRank>, 5> names{{
        {"NORMAL", EnemyRank::NORMAL},
        {"MOB", EnemyRank::MOB},
        {"BOSS1", EnemyRank::BOSS1},
        {"BOSS2", EnemyRank::BOSS2},
        {"RAID", EnemyRank::RAID},
    }};
    return names;
}

const std::array<Named<Race>, 8>& raceNames()
{
    static const std::array<Named<Race>, 8> names{{
        {"DEMI_HUMAN", Race::DEMI_HUMAN},
        {"NATURE", Race::NATURE},
        {"SPILIT", Race::SPILIT},
        {"CRYPTID", Race::CRYPTID},
        {"UNDEAD", Race::UNDEAD},
        {"ARTIFICIAL", Race::ARTIFICIAL},
        {"HUMAN", Race::HUMAN},
        {"GIMIC", Race::GIMIC},
    }};
    return names;
}

const std::array<Named<Notoriety>, 7>& notorietyNames()
{
    static const std::array<Named<Notoriety>, 7> names{{
        {"R1", Notoriety::R1},
        {"R2", Notoriety::R2},
        {"R3", Notoriety::R3},
        {"R4", Notoriety::R4},
        {"R5", Notoriety::R5},
        {"R6", Notoriety::R6},
        {"R7", Notoriety::R7},
    }};
    return names;
}

template <class T, std::size_t N>
const T* lookup(const std::array<Named<T>, N>& names, std::string_view name)
{
    for (const auto& n : names) {
        // Exact, case-sensitive match; nullptr tells the caller the field names nothing known.
        if (n.name == name) return n.constant;
    }
    return nullptr;
}

template <class T, std::size_t N>
std::string choices(const std::array<Named<T>, N>& names)
{
    // Names are joined by single blanks in array order, e.g. NORMAL MOB BOSS1 BOSS2 RAID for the
    // ranks.
    std::string s;
    for (const auto& n : names) {
        if (!s.empty()) s += " ";
        s += n.name;
    }
    return s;
}

// A row's small race column names one of these entries; instance creates the singleton on its
// first call.
struct NarrowClass {
    std::string_view name;
    const NarrowRace& (*instance)();
};

// The 21 offered templates, then the four that only the catalogue uses.
const std::array<NarrowClass, 25>& narrowClasses()
{
    namespace n = qel::enemy::model::narrow;
    namespace w = qel::enemy::model::work;
    // Searched linearly by name in narrowRaceByName, where the first entry with a matching name
    // wins.
    static const std::array<NarrowClass, 25> classes{{
        {"Gnoll1", []() -> const NarrowRace& { return n::Gnoll1::instance(); }},
        {"Oak2", []() -> const NarrowRace& { return n::Oak2::instance(); }},
        {"Ratman3", []() -> const NarrowRace& { return n::Ratman3::instance(); }},
        {"Sahagin2", []() -> const NarrowRace& { return n::Sahagin2::instance(); }},
        {"Ratman1", []() -> const NarrowRace& { return n::Ratman1::instance(); }},
        {"Troll1", []() -> const NarrowRace& { return n::Troll1::instance(); }},
        {"Lizardman2", []() -> const NarrowRace& { return n::Lizardman2::instance(); }},
        {"Sahagin3", []() -> const NarrowRace& { return n::Sahagin3::instance(); }},
        {"Kobold2", []() -> const NarrowRace& { return n::Kobold2::instance(); }},
        {"Goblin2", []() -> const NarrowRace& { return n::Goblin2::instance(); }},
        {"Oak1", []() -> const NarrowRace& { return n::Oak1::instance(); }},
        {"Ratman2", []() -> const NarrowRace& { return n::Ratman2::instance(); }},
        {"Sahagin1", []() -> const NarrowRace& { return n::Sahagin1::instance(); }},
        {"Gnoll2", []() -> const NarrowRace& { return n::Gnoll2::instance(); }},
        {"Ogre1", []() -> const NarrowRace& { return n::Ogre1::instance(); }},
        {"Kobold1", []() -> const NarrowRace& { return n::Kobold1::instance(); }},
        {"Lizardman1", []() -> const NarrowRace& { return n::Lizardman1::instance(); }},
        {"Goblin3", []() -> const NarrowRace& { return n::Goblin3::instance(); }},
        {"Goblin1", []() -> const NarrowRace& { return n::Goblin1::instance(); }},
        {"Sahagin4", []() -> const NarrowRace& { return n::Sahagin4::instance(); }},
        {"Kobold3", []() -> const NarrowRace& { return n::Kobold3::instance(); }},
        {"Giant1", []() -> const NarrowRace& { return n::work::Giant1::instance(); }},
        {"GimicMagic", []() -> const NarrowRace& { return w::GimicMagic::instance(); }},
        {"GimicPhysical", []() -> const NarrowRace& { return w::GimicPhysical::instance(); }},
        {"GimicNature", []() -> const NarrowRace& { return w::GimicNature::instance(); }},
    }};
    return classes;
}

// ---------------------------------------------------------------- reading rows

class RowReader {
public:
    // where is the file:line prefix of every message; problems is held by reference, so the
    // caller's vector must outlive the reader.
    RowReader(std::string where, std::vector<std::string>& problems) : where_(std::move(where)), problems_(problems) {}

    void fail(const std::string& message)
    {
        // Each call records one message and marks the row failed; callers keep checking after a
        // failure, so one run reports every problem of a row.
        problems_.push_back(where_ + ": " + message);
        ok_ = false;
    }
    bool ok() const { return ok_; }

    // A plain text field: checked for the list file and for its length.
    bool text(std::string_view field, const std::string& value, std::size_t min, std::size_t max)
    {
        // The character check comes first, so length only sees valid UTF-8 and counts code points,
        // and a value failing it gets one message, not two.
        if (std::string p = textProblem(value); !p.empty()) {
            fail(std::string(field) + " " + inQuotes(value) + " " + p);
            return false;
        }
        // For example, a 13-character name checked against 1 to 12 fails, and the message gives
        // its count.
        const std::size_t n = length(value);
        if (n < min || n > max) {
            fail(std::string(field) + " " + inQuotes(value) + " has " + std::to_string(n) + " characters; " +
                 std::to_string(min) + " to " + std::to_string(max) + " allowed");
            return false;
        }
        return true;
    }

private:
    std::string where_;
    std::vector<std::string>& problems_;
    bool ok_ = true;
};

// Katakana letters U+30A1 to U+30FA, plus the middle dot U+30FB and the long vowel mark U+30FC.
bool isKatakana(char32_t c) { return (c >= U'\u30A1' && c <= U'\u30FA') || c == U'\u30FB' || c == U'\u30FC'; }

// A number as the drop dice write it: full-width digits, 1 to 12, no
// leading zero.
std::optional<int> fullWidthNumber(std::u32string_view s)
{
    // At most two digits, since the largest number allowed is 12.
    if (s.empty() || s.size() > 2) return std::nullopt;
    int v = 0;
    for (char32_t c : s) {
        if (c < U'\uFF10' || c > U'\uFF19') return std::nullopt;
        v = v * 10 + static_cast<int>(c - U'\uFF10');
    }
    // Refuses a leading full-width zero and values outside 1 to 12: １０ gives 10, while ０５ and １３
    // are refused.
    if (s.front() == U'\uFF10' || v < 1 || v > 12) return std::nullopt;
    return v;
}

// "固定", "６", "２～５", "１０～" or "６～": the numbers are those of a 2D
// roll, and the whole stays within three characters.
bool validDice(std::string_view dice)
{
    // 固定 is compared as bytes before any decoding.
    if (dice == "固定") return true;
    const auto d = decodeUtf8(dice);
    if (!d || d->size() > 3) return false;
    const std::u32string_view s = *d;
    // U+FF5E is the full-width wave dash between the two ends of a range.
    const std::size_t wave = s.find(U'\uFF5E');
    if (wave == std::u32string_view::npos) return fullWidthNumber(s).has_value();
    const auto from = fullWidthNumber(s.substr(0, wave));
    if (!from) return false;
    const std::u32string_view rest = s.substr(wave + 1);
    // An open range such as ６～ has nothing after the wave dash.
    if (rest.empty()) return true;
    const auto to = fullWidthNumber(rest);
    // A closed range must rise: ２～５ passes, while ５～２ and ５～５ fail.
    return to && *to > *from;
}

// "name［kind］（120G）".
bool validItem(std::string_view item)
{
    // The search runs from the end, so a name holding （ still splits at the last one.
    const std::size_t open = item.rfind("（");
    if (open == std::string_view::npos || !item.ends_with("G）")) return false;
    // （ is three bytes in UTF-8 and G） is four, so value is what lies between them: for
    // name［kind］（120G） it is 120.
    const std::string_view value = item.substr(open + 3, item.size() - open - 3 - 4);
    // No leading zero and ASCII digits only, so 0G, 012G and full-width digits fail.
    if (value.empty() || value.front() == '0') return false;
    if (!std::all_of(value.begin(), value.end(), [](char c) { return c >= '0' && c <= '9'; })) return false;
    const std::string_view head = item.substr(0, open);
    const std::size_t kind = head.rfind("［");
    // ［ and ］ are three bytes each, so a size above kind + 6 leaves at least one byte of kind
    // between them, and kind > 0 requires a name before ［.
    return kind != std::string_view::npos && kind > 0 && head.ends_with("］") && head.size() > kind + 6;
}

std::optional<Row> parseRow(std::string_view file, int lineNumber, std::string_view line,
                            std::vector<std::string>& problems)
{
    RowReader r(std::string(file) + ":" + std::to_string(lineNumber), problems);
    // Whole-line checks come first and end the row at once, since splitting a broken line would
    // give only follow-on messages.
    if (!decodeUtf8(line)) {
        r.fail("the line is not valid UTF-8");
        return std::nullopt;
    }
    // Only ASCII control bytes are looked at; the c >= 0 test keeps the bytes of multi-byte
    // characters out where char is signed, and TAB is the separator.
    if (std::any_of(line.begin(), line.end(), [](char c) { return (c >= 0 && c < 0x20 && c != '\t') || c == 0x7F; })) {
        r.fail("the line holds a control character other than TAB");
        return std::nullopt;
    }
    const std::vector<std::string> f = split(line, "\t");
    if (f.size() != 12) {
        r.fail("has " + std::to_string(f.size()) + " TAB-separated fields; 12 expected");
        return std::nullopt;
    }
    for (std::size_t i = 0; i < f.size(); ++i) {
        // Every empty field is reported before the row stops, so all of them appear in one run.
        if (f[i].empty()) r.fail("field " + std::to_string(i + 1) + " is empty (write - for none where allowed)");
    }
    // Empty fields would only make the later messages misleading, so the row ends here.
    if (!r.ok()) return std::nullopt;

    Row row;
    row.file = std::string(file);
    row.line = lineNumber;

    row.name = f[0];
    r.text("name", row.name, 1, 12);

    row.ruby = f[1];
    // The katakana check needs decodable text, so it runs only when the text check passed.
    if (r.text("ruby", row.ruby, 3, 21)) {
        const auto d = decodeUtf8(row.ruby);
        if (!std::all_of(d->begin(), d->end(), isKatakana)) {
            r.fail("ruby " + inQuotes(row.ruby) + " must be katakana (ー and ・ allowed)");
        }
    }

    row.type = lookup(typeNames(), f[2]);
    if (!row.type) r.fail("type " + inQuotes(f[2]) + " is none of " + choices(typeNames()));

    int cr = 0;
    // from_chars must use up the whole field: 12a or a blank around the number fails, as do 0 and
    // 21.
    const auto [end, ec] = std::from_chars(f[3].data(), f[3].data() + f[3].size(), cr);
    if (ec != std::errc() || end != f[3].data() + f[3].size() || cr < 1 || cr > 20) {
        r.fail("cr " + inQuotes(f[3]) + " is not an integer from 1 to 20");
    }
    // Stored even when invalid, since a failed row is dropped at the final ok check anyway.
    row.cr = cr;

    row.rank = lookup(rankNames(), f[4]);
    if (!row.rank) r.fail("rank " + inQuotes(f[4]) + " is none of " + choices(rankNames()));

    row.race = lookup(raceNames(), f[5]);
    if (!row.race) r.fail("race " + inQuotes(f[5]) + " is none of " + choices(raceNames()));

    row.narrowName = f[6];
    // - means no small race, and row.narrow then stays null.
    if (f[6] != "-") {
        // Looking up a name creates and registers that template; narrowRaceByName loads the
        // offered ones first.
        row.narrow = narrowRaceByName(f[6]);
        if (!row.narrow) r.fail("small race " + inQuotes(f[6]) + " is no known template class");
    }

    row.notoriety = lookup(notorietyNames(), f[7]);
    if (!row.notoriety) r.fail("notoriety " + inQuotes(f[7]) + " is none of " + choices(notorietyNames()));

    if (f[8] != "-") {
        // Comma-separated tags of 1 to 7 characters each; a repeated tag is reported and kept only
        // once.
        for (const std::string& tag : split(f[8], ",")) {
            if (!r.text("extra tag", tag, 1, 7)) continue;
            if (std::find(row.extraTags.begin(), row.extraTags.end(), tag) != row.extraTags.end()) {
                r.fail("extra tag " + inQuotes(tag) + " is given twice");
                continue;
            }
            row.extraTags.push_back(tag);
        }
    }

    if (f[9] != "-") {
        row.attackName = f[9];
        r.text("attack name", f[9], 2, 14);
    }

    // split never returns an empty list and the field is not empty, so at least one drop is
    // checked; more than 8 fail.
    const std::vector<std::string> drops = split(f[10], " | ");
    if (drops.size() > 8) r.fail("has " + std::to_string(drops.size()) + " drops; 1 to 8 allowed");
    for (const std::string& drop : drops) {
        // The first = splits the dice from the item, so any later = ends up in the item and is
        // refused there.
        const std::size_t eq = drop.find('=');
        if (eq == std::string::npos) {
            r.fail("drop " + inQuotes(drop) + " is not dice=item (drops are separated by \" | \")");
            continue;
        }
        Drop d{drop.substr(0, eq), drop.substr(eq + 1)};
        if (!validDice(d.dice)) {
            r.fail("drop dice " + inQuotes(d.dice) +
                   " is none of 固定, a full-width number (６), a full-width range (２～５, with ～ U+FF5E) "
                   "or a full-width number and ～ (６～)");
        }
        if (d.item.find_first_of("=|") != std::string::npos) {
            r.fail("drop item " + inQuotes(d.item) + " holds = or |; drops are separated by \" | \"");
        } else if (r.text("drop item", d.item, 4, 40) && !validItem(d.item)) {
            r.fail("drop item " + inQuotes(d.item) + " is not of the form name［kind］（valueG） with ASCII digits");
        }
        row.drops.push_back(std::move(d));
    }

    // The table writes a line break as backslash + n; the list file holds it
    // as CR LF, and a reader counts that as two characters.
    std::string contents = f[11];
    int breaks = 0;
    // Each backslash-n becomes CR LF of the same length, so the search goes on two past it; a\nb
    // becomes a, CR, LF, b with one break.
    for (std::size_t at = contents.find('\\'); at != std::string::npos; at = contents.find('\\', at + 2)) {
        if (at + 1 < contents.size() && contents[at + 1] == 'n') {
            contents.replace(at, 2, "\r\n");
            ++breaks;
        } else {
            // Only the first stray backslash is reported, and the contents stay converted up to
            // that point.
            r.fail("contents holds a backslash that is not part of \\n");
            break;
        }
    }
    row.contents = contents;
    // Line breaks are allowed here because the contents now hold them as CR LF.
    if (std::string p = textProblem(contents, true); !p.empty()) {
        r.fail("contents " + p);
    } else {
        const std::size_t n = length(contents);
        // CR and LF count one character each, so every break counts two toward 48 to 770.
        if (n < 48 || n > 770) {
            r.fail("contents has " + std::to_string(n) + " characters (a line break counts 2); 48 to 770 allowed");
        }
        if (breaks > 8) r.fail("contents has " + std::to_string(breaks) + " line breaks; at most 8 allowed");
        if (startsWith(contents, "\r\n") || contents.ends_with("\r\n")) {
            r.fail("contents starts or ends with a line break");
        }
    }

    // The rules between fields dereference rank and race, so they run only when every field was
    // readable.
    if (!r.ok()) return std::nullopt;

    // Rules between the fields.
    if (row.narrow) {
        const auto types = row.narrow->getApplyTypes();
        // The small race must belong to the row's race and must list the row's type.
        if (row.narrow->getParent() != row.race ||
            std::find(types.begin(), types.end(), row.type) == types.end()) {
            r.fail("small race " + row.narrowName + " does not apply to race " + f[5] + " and type " + f[2]);
        }
    }
    // Only BOSS1 and BOSS2 count as bosses here, so MOB, NORMAL and RAID rows need a small race or
    // GIMIC.
    const bool boss = row.rank->contains({EnemyRank::BOSS1, EnemyRank::BOSS2});
    if (!boss && !row.narrow && row.race != Race::GIMIC) {
        r.fail("a " + f[4] + " enemy needs a small race or the race GIMIC; it would have only one skill");
    }
    if (row.rank == EnemyRank::RAID && row.cr < 15) r.fail("a RAID enemy has CR 15 to 20");
    if (!r.ok()) return std::nullopt;
    return row;
}

// ---------------------------------------------------------------- the enemy's values

struct CatalogueSkill {
    std::string name;
    // The optional fields are unset when the rules leave them unset or blank, and JsonLine writes
    // them as null.
    OptionalText timing;
    OptionalText role;
    OptionalText target;
    OptionalText range;
    OptionalText limit;
    std::string function;
    TagList tags;
};

// The melee, shot and magic attack tags; a skill with any of them counts as an attack.
const std::array<std::string_view, 3> attackTags{"白兵攻撃", "射撃攻撃", "魔法攻撃"};

bool hasTag(const EnemySkill& s, std::string_view tag)
{
    const auto& tags = s.getTags();
    // A skill without a tag list has none of the tags.
    return tags && std::find(tags->begin(), tags->end(), tag) != tags->end();
}

// The skill that a rules text's 《★》 stands for, chosen as its explanation
// describes it: a major action, with a damage roll (an attack), of the
// named attack kind and target.
const EnemySkill* starSkill(const std::vector<EnemySkill>& skills, std::string_view explanation)
{
    // Skills are tried in the enemy's order, and the first one that fits is returned.
    for (const EnemySkill& s : skills) {
        if (s.getTiming() != "メジャー") continue;
        if (!std::any_of(attackTags.begin(), attackTags.end(), [&](auto t) { return hasTag(s, t); })) continue;
        if (contains(explanation, "白兵攻撃") && !hasTag(s, "白兵攻撃")) continue;
        if (contains(explanation, "対象:単体") && s.getTarget() != "単体") continue;
        return &s;
    }
    return nullptr;
}

std::optional<std::string> nonEmpty(const OptionalText& t)
{
    // Blank text is treated as absent.
    if (!t || t->empty()) return std::nullopt;
    return t;
}

// Turns a rules skill into a catalogue skill. The template tab's skills
// speak to a game master who still has to fill things in; a catalogue skill
// is finished text on one line:
// - a trailing "※…" note or "★:…" explanation line is dropped, and the
//   《★》 it explained names the enemy's own skill that fits it (for a
//   goblin's rage, its attack);
// - the band leader's guards, written in the rules with the placeholders
//   〈通常エネミー名〉 and 〈モブエネミー名〉, become the leader's own
//   underlings ("配下の通常エネミー", "配下のモブエネミー"), so the skill
//   stays usable with whatever band the game master fields;
// - an attack check such as "対決 (4+2D / 回避)" loses its blanks
//   ("対決(4+2D/回避)"), so that even a mob's fixed check
//   "対決(13[固定]/回避)" fits the catalogue's 13 characters.
CatalogueSkill catalogueSkill(const EnemySkill& s, const std::vector<EnemySkill>& all, RowReader& r)
{
    CatalogueSkill c;
    c.name = s.getName().value_or("");
    c.timing = nonEmpty(s.getTiming());
    c.role = nonEmpty(s.getRole());
    c.target = nonEmpty(s.getTarget());
    c.range = nonEmpty(s.getRange());
    c.limit = nonEmpty(s.getLimit());
    if (s.getTags()) c.tags = *s.getTags();

    // split always gives at least one line, so front() exists even for a skill with no function
    // text.
    const std::vector<std::string> lines = split(s.getFunction().value_or(""), "\n");
    c.function = lines.front();
    std::string explanation;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        if (startsWith(lines[i], "※") || startsWith(lines[i], "★")) {
            // A ※ or ★ line is dropped from the function; any such line holding ★ also goes into
            // the explanation used to pick the 《★》 skill.
            if (contains(lines[i], "★")) explanation += lines[i];
        } else {
            r.fail("skill " + c.name + ": its effect has a second line that is no note: " + inQuotes(lines[i]));
        }
    }
    if (contains(c.function, "《★》")) {
        // Without an explanation nothing says which skill is meant, so that case fails as well.
        const EnemySkill* star = explanation.empty() ? nullptr : starSkill(all, explanation);
        if (!star) {
            r.fail("skill " + c.name + ": no skill of this enemy fits its 《★》");
        } else {
            replaceAll(c.function, "《★》", "《" + star->getName().value_or("") + "》");
        }
    }
    replaceAll(c.function, "〈通常エネミー名〉", "配下の通常エネミー");
    replaceAll(c.function, "〈モブエネミー名〉", "配下のモブエネミー");
    // Only a role of the 対決 ( form loses its blanks; other roles keep theirs.
    if (c.role && startsWith(*c.role, "対決 (")) replaceAll(*c.role, " ", "");
    return c;
}

void checkSkill(const CatalogueSkill& c, RowReader& r)
{
    const std::string what = "skill " + (c.name.empty() ? std::string("(no name)") : c.name) + ": ";
    const auto field = [&](std::string_view name, const OptionalText& v, std::size_t min, std::size_t max) {
        // Unset optional fields are not checked; they are written as null.
        if (v) r.text(what + std::string(name), *v, min, max);
    };
    r.text(what + "name", c.name, 2, 14);
    field("timing", c.timing, 2, 8);
    field("role", c.role, 4, 13);
    field("target", c.target, 2, 10);
    field("range", c.range, 2, 4);
    field("limit", c.limit, 4, 6);
    r.text(what + "function", c.function, 14, 232);
    if (c.tags.size() > 3) r.fail(what + "has " + std::to_string(c.tags.size()) + " tags; at most 3 allowed");
    for (const std::string& t : c.tags) r.text(what + "tag", t, 1, 5);
    // Marks that only make sense to a game master filling in a template.
    for (std::string_view mark : {"※", "★", "〈", "〉"}) {
        for (const OptionalText& v : {OptionalText(c.name), c.timing, c.role, c.target, c.range, c.limit,
                                      OptionalText(c.function)}) {
            if (v && contains(*v, mark)) r.fail(what + "still holds " + std::string(mark) + ": " + inQuotes(*v));
        }
    }
}

// "%d［固定］" or "%d+%dD" back into the number and the dice; the fixed form
// has no dice.
std::pair<int, int> valueAndDice(const std::string& label, RowReader& r, std::string_view what)
{
    int value = 0;
    int dice = 0;
    const char* p = label.data();
    const char* end = label.data() + label.size();
    // For example, 4+2D gives {4, 2} and 13［固定］ gives {13, 0}.
    auto [q, ec] = std::from_chars(p, end, value);
    if (ec == std::errc()) {
        const std::string_view rest(q, static_cast<std::size_t>(end - q));
        if (rest == "［固定］") return {value, 0};
        if (startsWith(rest, "+") && rest.ends_with("D")) {
            // Reads the digits between + and the final D, which must be used up exactly, so 4+D
            // and 4+2xD fail.
            auto [q2, ec2] = std::from_chars(q + 1, end - 1, dice);
            if (ec2 == std::errc() && q2 == end - 1) return {value, dice};
        }
    }
    // Any other form is reported and gives {0, 0}.
    r.fail(std::string(what) + " label " + inQuotes(label) + " is of no known form");
    return {0, 0};
}

std::string_view rankText(const EnemyRank* rank)
{
    if (rank == EnemyRank::MOB) return "モブ";
    if (rank == EnemyRank::NORMAL) return "ノーマル";
    if (rank == EnemyRank::RAID) return "レイド";
    // Every rank other than the three above is written as ボス, which covers BOSS1 and BOSS2.
    return "ボス";
}

// ---------------------------------------------------------------- writing JSON

class JsonLine {
public:
    // Builds one compact JSON line; text values are checked rather than escaped, and a text that
    // would need escaping is reported through the reader, so generate throws.
    explicit JsonLine(RowReader& r) : r_(r) {}

    JsonLine& key(std::string_view k)
    {
        comma();
        out_ += '"';
        out_ += k;
        out_ += "\":";
        // Setting fresh_ after a key keeps comma() from putting a comma between the colon and the
        // value.
        fresh_ = true;
        return *this;
    }
    JsonLine& text(std::string_view s, bool lineBreaks = false)
    {
        comma();
        if (std::string p = textProblem(s, lineBreaks); !p.empty()) r_.fail("text " + inQuotes(s) + " " + p);
        std::string t(s);
        if (lineBreaks) {
            // CR and LF become the two-character sequences \r and \n; every other character that
            // would need escaping was refused by textProblem.
            replaceAll(t, "\r", "\\r");
            replaceAll(t, "\n", "\\n");
        }
        out_ += '"' + t + '"';
        return *this;
    }
    // An unset value writes null.
    JsonLine& optionalText(const OptionalText& s) { return s ? text(*s) : null(); }
    JsonLine& integer(int v)
    {
        comma();
        out_ += std::to_string(v);
        return *this;
    }
    JsonLine& null()
    {
        comma();
        out_ += "null";
        return *this;
    }
    JsonLine& open(char c)
    {
        comma();
        out_ += c;
        // The first member or element after an opening bracket takes no comma.
        fresh_ = true;
        return *this;
    }
    JsonLine& close(char c)
    {
        out_ += c;
        // After a closing bracket, the next sibling gets a comma.
        fresh_ = false;
        return *this;
    }
    JsonLine& texts(const TagList& list)
    {
        // An empty list writes [].
        open('[');
        for (const std::string& s : list) text(s);
        return close(']');
    }
    // Moves the text out, so call it once, at the end.
    std::string take() { return std::move(out_); }

private:
    void comma()
    {
        // For example, open('{'), key a, integer 1, key b, integer 2 and close('}') give
        // {"a":1,"b":2}.
        if (!fresh_) out_ += ',';
        fresh_ = false;
    }

    RowReader& r_;
    std::string out_;
    bool fresh_ = true;
};

// key names the JSON field in the message; min and max are inclusive.
struct Range {
    std::string_view key;
    int min;
    int max;
};

// why, when given, is appended to the message in parentheses.
void checkRange(RowReader& r, const Range& range, int value, std::string_view why = "")
{
    if (value < range.min || value > range.max) {
        r.fail(std::string(range.key) + " " + std::to_string(value) + " is outside " + std::to_string(range.min) +
               " to " + std::to_string(range.max) + (why.empty() ? "" : " (" + std::string(why) + ")"));
    }
}

} // namespace

// ---------------------------------------------------------------- public

CatalogueError::CatalogueError(std::vector<std::string> problems)
    : std::runtime_error([&] {
          // what() holds the problems joined together, each followed by LF.
          std::string s;
          for (const std::string& p : problems) s += p + "\n";
          return s;
      }()),
      problems_(std::move(problems))
{
}

const NarrowRace* narrowRaceByName(std::string_view className)
{
    // The offered templates go into the registry in their fixed order
    // before anything here creates one.
    static const bool loaded = [] {
        // The function-local static runs the loader exactly once, on the first lookup, however
        // many rows follow.
        qel::enemy::EtvUtil::loadNarrowRaceClasses();
        return true;
    }();
    (void)loaded;
    // A name not in narrowClasses gives nullptr and creates nothing.
    for (const NarrowClass& c : narrowClasses()) {
        if (c.name == className) return &c.instance();
    }
    return nullptr;
}

std::vector<Row> parseTable(std::string_view file, std::string_view text, std::vector<std::string>& problems)
{
    std::vector<Row> rows;
    const std::string where = std::string(file) + ":1: ";
    // A BOM is reported, yet stripped, so the rest of the table is still checked.
    if (startsWith(text, "\xEF\xBB\xBF")) {
        problems.push_back(where + "the table starts with a byte-order mark");
        text.remove_prefix(3);
    }
    // Reported, but the last line is still read.
    if (!text.empty() && !text.ends_with("\n")) problems.push_back(where + "the last line does not end with LF");
    std::vector<std::string> lines = split(text, "\n");
    // A final LF leaves one empty part after it, which is not a line.
    if (!lines.empty() && lines.back().empty()) lines.pop_back();
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const int number = static_cast<int>(i) + 1;
        std::string& line = lines[i];
        // CR is reported per line and then removed, so the fields are still read.
        if (line.ends_with("\r")) {
            problems.push_back(std::string(file) + ":" + std::to_string(number) + ": line ends with CR LF; LF only");
            line.pop_back();
        }
        // Blank lines and lines starting with # are skipped but still counted, so later line
        // numbers match the file.
        if (line.empty() || line.front() == '#') continue;
        if (auto row = parseRow(file, number, line, problems)) rows.push_back(std::move(*row));
    }
    return rows;
}

std::vector<Row> readTable(const std::filesystem::path& path, std::vector<std::string>& problems)
{
    // Binary mode keeps the CR bytes, so CR LF lines reach parseTable and get reported.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        problems.push_back(path.string() + ": cannot be read");
        return {};
    }
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return parseTable(path.string(), bytes.str(), problems);
}

std::string enemyLine(const Row& row, std::vector<std::string>& problems)
{
    RowReader r(row.where(), problems);

    Enemy e;
    e.setTemplate(TemplateData::get(row.type));
    e.setCharacterRank(row.cr);
    e.setRace(row.race);
    e.setNarrowRace(row.narrow);
    e.setNotoriety(row.notoriety);
    e.setRank(row.rank);

    // The fixed form (a mob or a gimmick) is written as the fixed value with
    // no dice, exactly as the enemy's own labels compute it.
    const auto [avoid, avoidDice] = valueAndDice(e.getAvoidLabel(), r, "avoid");
    const auto [resist, resistDice] = valueAndDice(e.getResistLabel(), r, "resist");
    const std::string notoriety = e.getNotorietyLabel();
    int identification = 0;
    // 自動 has no number, and identification then stays 0.
    if (notoriety != "自動") {
        const auto [p, ec] = std::from_chars(notoriety.data(), notoriety.data() + notoriety.size(), identification);
        if (ec != std::errc() || p != notoriety.data() + notoriety.size()) {
            r.fail("identification label " + inQuotes(notoriety) + " is no number");
        }
    }

    TagList tags = e.getTags();
    for (const std::string& t : row.extraTags) {
        // An extra tag that repeats a rules tag is reported but still appended.
        if (std::find(tags.begin(), tags.end(), t) != tags.end()) {
            r.fail("extra tag " + inQuotes(t) + " is already one of the rules' tags");
        }
        tags.push_back(t);
    }
    // The count covers the rules' tags and the extra tags together.
    if (tags.empty() || tags.size() > 6) {
        std::string all;
        for (const std::string& t : tags) all += "［" + t + "］";
        r.fail("has " + std::to_string(tags.size()) + " tags " + all + "; 1 to 6 allowed");
    }
    for (const std::string& t : tags) r.text("tag", t, 1, 7);

    std::vector<EnemySkill> skills = e.getDefaultSkills();
    const std::size_t automatic = skills.size();
    for (EnemySkill& s : e.getArrangeSkills()) skills.push_back(std::move(s));
    // automatic is the index where the example skills start; it must hold the basic attack, which
    // is renamed when the row gives an attack name.
    if (skills.size() <= automatic || skills[automatic].getName() != "基本攻撃手段") {
        r.fail("the example skills do not start with the basic attack");
    } else if (row.attackName) {
        skills[automatic].setName(row.attackName);
    }
    std::vector<CatalogueSkill> finished;
    // Each skill sees the whole list, so its 《★》 can name any of them.
    for (const EnemySkill& s : skills) finished.push_back(catalogueSkill(s, skills, r));
    // A catalogue entry shows at most eight skills. Where the rules give more
    // (an orc spearman leading as a boss), the last example skills go first,
    // except one that another skill names, so that no text refers to a skill
    // the entry lacks.
    for (std::size_t i = finished.size(); finished.size() > 8 && i-- > automatic + 1;) {
        const std::string mention = "《" + finished[i].name + "》";
        const bool named = std::any_of(finished.begin(), finished.end(),
                                       [&](const CatalogueSkill& c) { return contains(c.function, mention); });
        // Erasing at i leaves the lower indices untouched, so the countdown stays valid.
        if (!named) finished.erase(finished.begin() + static_cast<std::ptrdiff_t>(i));
    }
    // More than 8 can remain when every removable skill is named by another.
    if (finished.size() < 2 || finished.size() > 8) {
        r.fail("gets " + std::to_string(finished.size()) + " skills from the rules; 2 to 8 allowed");
    }
    std::set<std::string> skillNames;
    for (const CatalogueSkill& c : finished) {
        checkSkill(c, r);
        // insert returns false for a name already in the set.
        if (!skillNames.insert(c.name).second) r.fail("two skills are named " + inQuotes(c.name));
    }

    const int hp = e.getHitPoint();
    const int fate = e.getFate();
    // The numbers are the rules' own and are not bent to fit anything: above
    // CR 12 or so the rules give defences, actions and abilities beyond what
    // a hand-tuned catalogue would show. Only what the list format itself
    // relies on is checked here.
    if (identification < 0) r.fail("identification " + std::to_string(identification) + " is negative");
    for (int dice : {avoidDice, resistDice}) {
        // Dice 0 is the fixed form; besides it, the list format knows only 2 and 3.
        if (dice != 0 && dice != 2 && dice != 3) r.fail("dice " + std::to_string(dice) + " is none of 0, 2, 3");
    }
    // Both labels must be fixed, or both rolled.
    if ((avoidDice == 0) != (resistDice == 0)) r.fail("avoid and resist disagree on the fixed form");
    checkRange(r, {"hit_point", 10, 3000}, hp);
    checkRange(r, {"magic_defense", 0, 60}, e.getMagicDefense());
    checkRange(r, {"hate", 0, 12}, e.getHate());
    if (e.getMove() != 0 && e.getMove() != 2) r.fail("move " + std::to_string(e.getMove()) + " is neither 0 nor 2");
    checkRange(r, {"fate", 0, 5}, fate);
    for (int v : {e.getStr(), e.getDex(), e.getPow(), e.getInt(), e.getPhysicalDefense(), e.getAction()}) {
        if (v < 0) r.fail("an ability, defence or action is negative: " + std::to_string(v));
    }

    // Keys are written in this fixed order with no whitespace, giving one line per enemy.
    JsonLine j(r);
    j.open('{');
    j.key("index_type").text("エネミー");
    j.key("name").text(row.name);
    j.key("ruby").text(row.ruby);
    j.key("rank").text(rankText(row.rank));
    j.key("character_rank").integer(row.cr);
    j.key("identification").integer(identification);
    j.key("strength").integer(e.getStr());
    j.key("dexterity").integer(e.getDex());
    j.key("power").integer(e.getPow());
    j.key("intelligence").integer(e.getInt());
    j.key("avoid").integer(avoid);
    j.key("avoid_dice").integer(avoidDice);
    j.key("resist").integer(resist);
    j.key("resist_dice").integer(resistDice);
    j.key("physical_defense").integer(e.getPhysicalDefense());
    j.key("magic_defense").integer(e.getMagicDefense());
    j.key("hit_point").integer(hp);
    j.key("hate").integer(e.getHate());
    j.key("action").integer(e.getAction());
    j.key("move").integer(e.getMove());
    j.key("fate").integer(fate);
    // Only the contents may hold line breaks, and these come out as \r\n.
    j.key("contents").text(row.contents, true);
    j.key("tags").texts(tags);
    j.key("skills").open('[');
    for (const CatalogueSkill& c : finished) {
        j.open('{');
        j.key("name").text(c.name);
        j.key("timing").optionalText(c.timing);
        j.key("role").optionalText(c.role);
        j.key("target").optionalText(c.target);
        j.key("range").optionalText(c.range);
        j.key("limit").optionalText(c.limit);
        j.key("function").text(c.function);
        j.key("tags").texts(c.tags);
        j.close('}');
    }
    j.close(']');
    j.key("items").open('[');
    for (const Drop& d : row.drops) {
        j.open('{');
        j.key("dice").text(d.dice);
        j.key("item").text(d.item);
        j.close('}');
    }
    j.close(']');
    j.close('}');
    return j.take();
}

std::string listFile(const std::vector<Row>& rows, bool allowPartial, std::vector<std::string>& problems)
{
    std::map<std::string, std::string> seen;
    for (const Row& row : rows) {
        // Names must be unique across all tables; the message quotes where the first use was.
        const auto [it, fresh] = seen.emplace(row.name, row.where());
        if (!fresh) problems.push_back(row.where() + ": name " + inQuotes(row.name) + " is already used at " + it->second);
    }
    // entryCount is the expected total across the tables, and allowPartial skips this check.
    if (!allowPartial && static_cast<int>(rows.size()) != entryCount) {
        problems.push_back("the tables hold " + std::to_string(rows.size()) + " usable enemies; " +
                           std::to_string(entryCount) + " expected");
    }
    if (rows.empty()) {
        problems.push_back("the tables hold no enemy");
        // The returned text is empty in this case.
        return {};
    }
    // The file starts with ({"list":[ and LF, holds one enemy per line with a comma and LF between
    // them, and ends with ]}) and LF.
    std::string out = "({\"list\":[\n";
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // Problems from every enemy line build up in the same vector.
        out += enemyLine(rows[i], problems);
        out += i + 1 < rows.size() ? ",\n" : "]})\n";
    }
    return out;
}

std::string generate(const std::vector<std::filesystem::path>& tables, bool allowPartial)
{
    std::vector<std::string> problems;
    std::vector<Row> rows;
    for (const auto& t : tables) {
        // Rows of all tables are kept in order; a table that cannot be read adds a problem and no
        // rows.
        for (Row& row : readTable(t, problems)) rows.push_back(std::move(row));
    }
    std::string out = listFile(rows, allowPartial, problems);
    // Any problem makes the whole run fail with all messages, including ones that did not stop a
    // row, such as a BOM.
    if (!problems.empty()) throw CatalogueError(std::move(problems));
    return out;
}

std::vector<std::filesystem::path> shippedTables(const std::filesystem::path& sourceRoot)
{
    // Both tables are found relative to the source root.
    return {sourceRoot / "tools/catalogue/enemies-a.tsv", sourceRoot / "tools/catalogue/enemies-b.tsv"};
}

} // namespace catalogue
