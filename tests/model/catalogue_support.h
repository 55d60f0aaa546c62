/*
 * Reads and checks the enemy list file independently of the generator, and gives the catalogue
 * tests shared helpers for files, child processes and line splitting. checkListFile drives the
 * check: layout scans the raw bytes and lines, then the text between the outer parentheses is
 * parsed with simdjson. Each enemy goes through entry, which uses an Entry to check key order,
 * text lengths, integer ranges and the dice form. Every finding lands in one ListCheck, whose
 * problems are capped and whose names feed the duplicate check at the end. inChild runs generator
 * work in a death-test child and hands back its text through a temporary file.
 */
#pragma once

// An independent reader of the list file's format, used by the catalogue
// tests: it shares no code with the generator, so a fault in one shows in the
// other.

#include <gtest/gtest.h>
#include <simdjson.h>
#include <unistd.h>

#include <array>
#include <climits>
#include <cstddef>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace catalogue_test {

// Fixed at build time; the shipped list is found under it.
inline const std::string sourceRoot = ENEMYBOOK_SOURCE_ROOT;
inline const std::string shippedList = sourceRoot + "/resources/enemy_list.json";

// Reads the whole file as bytes, with no line-end translation. A file that cannot be opened gives
// an empty string, which ShippedListFollowsTheFormat asserts against.
inline std::string readBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// The catalogue makes the fire giant and the gimmick templates, which register
// themselves when first made, while the rest of this program checks a
// registry that never held them. So whatever builds catalogue enemies runs in
// a child process; what `work` returns comes back through a file, and an
// exception fails the test with its message.
inline std::string inChild(const std::function<std::string()>& work)
{
    // Counts calls in this process. Together with the process id, it keeps each call's temporary
    // file apart.
    static int count = 0;
    const std::filesystem::path out = std::filesystem::temp_directory_path() /
        ("enemybook-catalogue-" + std::to_string(::getpid()) + "-" + std::to_string(++count));
    // The block runs in a Google Test death-test child, and the test passes only when the child
    // exits with 0. The empty pattern accepts any standard error, so an exception's message shows
    // up in the report when the exit code fails.
    EXPECT_EXIT(
        {
            std::string result;
            try {
                result = work();
            } catch (const std::exception& e) {
                // Flushed before exit so that the message reaches the parent's report.
                std::cerr << e.what() << std::flush;
                std::exit(1);
            }
            std::ofstream(out, std::ios::binary) << result;
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "");
    // Read after the child has finished, then removed, so repeated calls leave nothing behind.
    const std::string result = readBytes(out.string());
    std::filesystem::remove(out);
    return result;
}

// Characters as the catalogue's readers count them (the file holds nothing
// beyond the Basic Multilingual Plane, which the check below makes sure of).
inline std::size_t characters(std::string_view s)
{
    // Counts each byte that is not a UTF-8 continuation byte (10xxxxxx), that is, each character
    // once. A three-byte kana counts 1, and so does an ASCII letter.
    std::size_t n = 0;
    for (char c : s) {
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
    }
    return n;
}

// Splits at LF with no element after a final LF, so "a\nb\n" and "a\nb" both give two lines and
// empty text gives none. CR bytes stay inside the lines.
inline std::vector<std::string> lines(std::string_view bytes)
{
    std::vector<std::string> out;
    std::size_t from = 0;
    while (from < bytes.size()) {
        const std::size_t at = bytes.find('\n', from);
        if (at == std::string_view::npos) {
            out.emplace_back(bytes.substr(from));
            break;
        }
        out.emplace_back(bytes.substr(from, at - from));
        from = at + 1;
    }
    return out;
}

// "固定", or full-width numbers 1 to 12 alone, joined by ～, or followed by ～.
inline bool validDice(std::string_view dice)
{
    // Examples: "２～６", "１２" and the open form "３～" pass. "６～２" fails because the upper number must
    // exceed the lower, "１３" is above 12, and "2~6" is half-width.
    if (dice == "固定") return true;
    const std::string_view wave = "～";
    const auto number = [](std::string_view s, int& v) {
        // Each full-width digit is three bytes, EF BC 90 to EF BC 99.
        if (s.empty() || s.size() % 3 != 0 || s.size() > 6) return false;
        v = 0;
        for (std::size_t i = 0; i < s.size(); i += 3) {
            if (s.substr(i, 2) != "\xEF\xBC") return false;
            const auto c = static_cast<unsigned char>(s[i + 2]);
            if (c < 0x90 || c > 0x99) return false;
            // A leading full-width zero is refused, so "０" and "０５" fail.
            if (i == 0 && c == 0x90) return false;
            // Digits accumulate in base ten: "１２" gives 1, then 12.
            v = v * 10 + (c - 0x90);
        }
        return v >= 1 && v <= 12;
    };
    int from = 0;
    int to = 0;
    const std::size_t at = dice.find(wave);
    if (at == std::string_view::npos) return number(dice, from);
    if (!number(dice.substr(0, at), from)) return false;
    const std::string_view rest = dice.substr(at + wave.size());
    // Nothing after ～ is the open form. Otherwise the second number must be larger than the first.
    return rest.empty() || (number(rest, to) && to > from);
}

// Collects the check's findings. names holds each enemy name that is text, in list order, for the
// duplicate check.
struct ListCheck {
    std::vector<std::string> problems;
    std::vector<std::string> names;

    void add(const std::string& p)
    {
        // Only the first 60 problems are kept, so a badly broken file still gives a bounded
        // report.
        if (problems.size() < 60) problems.push_back(p);
    }
};

namespace detail {

using simdjson::dom::element;
using simdjson::dom::element_type;

inline void layout(std::string_view bytes, std::size_t entries, ListCheck& c)
{
    if (bytes.substr(0, 3) == "\xEF\xBB\xBF") c.add("starts with a byte-order mark");
    if (bytes.find('\r') != std::string_view::npos) c.add("holds a CR byte");
    if (bytes.empty() || bytes.back() != '\n') c.add("does not end with LF");
    const std::vector<std::string> ls = lines(bytes);
    if (ls.size() != entries + 1) {
        c.add("has " + std::to_string(ls.size()) + " lines; " + std::to_string(entries + 1) + " expected");
    }
    for (std::size_t i = 0; i < ls.size(); ++i) {
        const std::string& l = ls[i];
        const std::string where = "line " + std::to_string(i + 1) + ": ";
        if (i == 0) {
            if (l != "({\"list\":[") c.add(where + "is not ({\"list\":[");
            continue;
        }
        if (l.empty() || l.front() != '{') c.add(where + "does not start an object");
        const bool last = i + 1 == ls.size();
        if (!l.ends_with(last ? "}]})" : "},")) c.add(where + "does not end with " + (last ? "}]})" : "},"));
    }

    // Between tokens nothing but the line ends; inside texts no escape but
    // the CR LF pair.
    bool inText = false;
    // Scans the bytes while tracking whether it is inside a JSON string. Outside strings, only LF
    // may separate tokens.
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const char ch = bytes[i];
        if (inText) {
            if (ch == '\\') {
                if (bytes.substr(i, 4) != "\\r\\n") {
                    c.add("escape " + std::string(bytes.substr(i, 6)) + " at byte " + std::to_string(i) +
                          "; only \\r\\n is allowed");
                    // Skips the escaped byte, so an escaped quote does not end the text.
                    ++i;
                } else {
                    // Moves past the rest of the pair; the loop's increment then steps over its
                    // last byte.
                    i += 3;
                }
            } else if (ch == '"') {
                inText = false;
            }
        } else if (ch == '"') {
            inText = true;
        } else if (ch == ' ' || ch == '\t' || ch == '\r') {
            c.add("whitespace between tokens at byte " + std::to_string(i));
        }
    }
}

// Called only after the element's type has been checked as a string, because value_unsafe skips
// simdjson's error check.
inline std::string_view text(const element& e) { return std::string_view(e.get_string().value_unsafe()); }

// Checks one object's parts and prefixes each problem with where, which entry changes to carry the
// enemy's name once it is known.
struct Entry {
    ListCheck& c;
    std::string where;

    bool keys(const element& object, const std::vector<std::string_view>& expected, const std::string& what)
    {
        if (object.type() != element_type::OBJECT) {
            c.add(where + what + " is not an object");
            return false;
        }
        std::vector<std::string_view> found;
        const simdjson::dom::object fields = object.get_object().value_unsafe();
        for (auto field : fields) found.push_back(field.key);
        // Compared as a sequence, so a missing, extra, repeated or reordered key all fail in the
        // same way.
        if (found != expected) {
            std::string s;
            for (auto k : found) s += std::string(k) + " ";
            c.add(where + what + " has the keys " + s + "instead of the expected keys in order");
            return false;
        }
        return true;
    }

    void textField(const element& e, std::string_view key, std::size_t min, std::size_t max, bool nullable = false)
    {
        const std::string k = where + std::string(key);
        // Null is accepted only when nullable. A skill's name and function, for instance, must be
        // text.
        if (e.type() == element_type::NULL_VALUE) {
            if (!nullable) c.add(k + " is null");
            return;
        }
        if (e.type() != element_type::STRING) {
            c.add(k + " is not text");
            return;
        }
        const std::string_view s = text(e);
        const std::size_t n = characters(s);
        if (n < min || n > max) {
            c.add(k + " \"" + std::string(s) + "\" has " + std::to_string(n) + " characters; " + std::to_string(min) +
                  " to " + std::to_string(max) + " allowed");
        }
        for (std::size_t i = 0; i < s.size(); ++i) {
            const auto b = static_cast<unsigned char>(s[i]);
            // A lead byte of F0 or above starts a four-byte sequence, outside the plane for which
            // characters() counts exactly.
            if (b >= 0xF0) c.add(k + " holds a character outside the Basic Multilingual Plane");
            // Only contents may hold line breaks, and only as a CR LF pair, which is skipped
            // whole. Any other byte below 0x20 is a control character.
            const bool lineBreak = key == "contents" && s.substr(i, 2) == "\r\n";
            if (lineBreak) {
                ++i;
            } else if (b < 0x20) {
                c.add(k + " holds a control character");
            }
        }
    }

    void integer(const element& e, std::string_view key, long min, long max)
    {
        // Only INT64 counts, so a number written as text, such as "3", is reported.
        if (e.type() != element_type::INT64) {
            c.add(where + std::string(key) + " is not an integer");
            return;
        }
        const long v = static_cast<long>(e.get_int64().value_unsafe());
        if (v < min || v > max) {
            c.add(where + std::string(key) + " " + std::to_string(v) + " is outside " + std::to_string(min) + " to " +
                  std::to_string(max));
        }
    }

    void textList(const element& e, std::string_view key, std::size_t min, std::size_t max, std::size_t minChars,
                  std::size_t maxChars)
    {
        if (e.type() != element_type::ARRAY) {
            c.add(where + std::string(key) + " is not a list");
            return;
        }
        const auto list = e.get_array().value_unsafe();
        // Checks the size bounds first, then each element as a text of minChars to maxChars
        // characters.
        if (list.size() < min || list.size() > max) {
            c.add(where + std::string(key) + " has " + std::to_string(list.size()) + " elements");
        }
        for (element t : list) textField(t, key, minChars, maxChars);
    }
};

// All 25 keys, in the order every entry must hold them.
const std::vector<std::string_view> enemyKeys{
    "index_type", "name", "ruby", "rank", "character_rank", "identification", "strength", "dexterity",
    "power", "intelligence", "avoid", "avoid_dice", "resist", "resist_dice", "physical_defense",
    "magic_defense", "hit_point", "hate", "action", "move", "fate", "contents", "tags", "skills", "items"};
const std::vector<std::string_view> skillKeys{"name", "timing", "role", "target", "range", "limit", "function", "tags"};
const std::vector<std::string_view> dropKeys{"dice", "item"};

struct IntegerRange {
    std::string_view key;
    long min;
    long max;
};

// The numbers of an entry: the catalogue's ranges, except where the rules'
// own values for CR 1 to 20 reach further than a hand-tuned catalogue
// (abilities, avoid, resist, physical defence and action rise faster with CR,
// and a secret enemy of high CR is harder to identify). There the bound is the
// rules' reach, with the catalogue's range in the comment.
const std::array<IntegerRange, 17> integerRanges{{
    {"character_rank", 1, 20},
    {"identification", 0, 19}, // 0 to 16
    {"strength", 0, 9},        // 0 to 8
    {"dexterity", 0, 9},
    {"power", 1, 9},           // 1 to 8
    {"intelligence", 1, 9},    // 1 to 8
    {"avoid", 0, 17},          // 0 to 15
    {"avoid_dice", 0, 3},
    {"resist", -1, 17},        // -1 to 14
    {"resist_dice", 0, 3},
    {"physical_defense", 1, 65}, // 3 to 40
    {"magic_defense", 0, 60},
    {"hit_point", 10, 3000},
    {"hate", 0, 12},
    {"action", 0, 20},         // 0 to 13
    {"move", 0, 2},
    {"fate", 0, 5},
}};

// Checks one enemy. index counts from 0 and is reported counting from 1.
inline void entry(const element& e, std::size_t index, ListCheck& c)
{
    Entry x{c, "entry " + std::to_string(index + 1) + ": "};
    // Stops at a wrong key set, because the lookups below take each key as present.
    if (!x.keys(e, enemyKeys, "the enemy")) return;
    if (e["name"].type() == element_type::STRING) {
        x.where = "entry " + std::to_string(index + 1) + " (" + std::string(text(e["name"].value_unsafe())) + "): ";
    }
    if (e["index_type"].type() != element_type::STRING || text(e["index_type"].value_unsafe()) != "エネミー") {
        c.add(x.where + "index_type is not エネミー");
    }
    x.textField(e["name"].value_unsafe(), "name", 1, 12);
    if (e["name"].type() == element_type::STRING) c.names.emplace_back(text(e["name"].value_unsafe()));
    x.textField(e["ruby"].value_unsafe(), "ruby", 3, 21);
    const element rank = e["rank"].value_unsafe();
    if (rank.type() != element_type::STRING ||
        std::set<std::string_view>{"ノーマル", "ボス", "モブ", "レイド"}.count(text(rank)) == 0) {
        c.add(x.where + "rank is none of ノーマル ボス モブ レイド");
    }
    // Checks each of the 17 ranges, whether or not the narrower rules below also apply.
    for (const IntegerRange& r : integerRanges) x.integer(e[r.key].value_unsafe(), r.key, r.min, r.max);
    const auto intOf = [&](std::string_view key) {
        const element v = e[key].value_unsafe();
        // -99 marks a value that is not an integer, so the value rules below report it again
        // instead of reading it as a number.
        return v.type() == element_type::INT64 ? static_cast<long>(v.get_int64().value_unsafe()) : -99;
    };
    for (std::string_view key : {"avoid_dice", "resist_dice"}) {
        const long d = intOf(key);
        if (d != 0 && d != 2 && d != 3) c.add(x.where + std::string(key) + " is none of 0, 2, 3");
    }
    // Both dice must be 0 or neither may be; avoid_dice 0 with resist_dice 2 is reported.
    if ((intOf("avoid_dice") == 0) != (intOf("resist_dice") == 0)) {
        c.add(x.where + "avoid_dice and resist_dice are not 0 together");
    }
    if (intOf("move") != 0 && intOf("move") != 2) c.add(x.where + "move is neither 0 nor 2");

    const element contents = e["contents"].value_unsafe();
    x.textField(contents, "contents", 48, 770);
    if (contents.type() == element_type::STRING) {
        const std::string_view s = text(contents);
        std::size_t breaks = 0;
        // Counts CR LF pairs, searching on past each pair so that none is counted twice.
        for (std::size_t at = s.find("\r\n"); at != std::string_view::npos; at = s.find("\r\n", at + 2)) ++breaks;
        if (breaks > 8) c.add(x.where + "contents has more than 8 line breaks");
        if (s.starts_with("\r\n") || s.ends_with("\r\n")) c.add(x.where + "contents starts or ends with a line break");
        // Finds a CR not followed by LF (side +1) or an LF not preceded by CR (side -1).
        const auto lone = [&](char ch, char partner, int side) {
            for (std::size_t i = 0; i < s.size(); ++i) {
                if (s[i] != ch) continue;
                const std::size_t j = side > 0 ? i + 1 : i - 1;
                if ((side < 0 && i == 0) || j >= s.size() || s[j] != partner) return true;
            }
            return false;
        };
        if (lone('\r', '\n', 1) || lone('\n', '\r', -1)) c.add(x.where + "contents has a CR or LF outside a CR LF pair");
    }

    // One to six tags, each of one to seven characters.
    x.textList(e["tags"].value_unsafe(), "tags", 1, 6, 1, 7);

    const element skills = e["skills"].value_unsafe();
    if (skills.type() != element_type::ARRAY) {
        c.add(x.where + "skills is not a list");
    } else {
        const auto list = skills.get_array().value_unsafe();
        // Each enemy must have two to eight skills.
        if (list.size() < 2 || list.size() > 8) c.add(x.where + "has " + std::to_string(list.size()) + " skills");
        for (element s : list) {
            if (!x.keys(s, skillKeys, "a skill")) continue;
            x.textField(s["name"].value_unsafe(), "skill name", 2, 14);
            x.textField(s["timing"].value_unsafe(), "skill timing", 2, 8, true);
            x.textField(s["role"].value_unsafe(), "skill role", 4, 13, true);
            x.textField(s["target"].value_unsafe(), "skill target", 2, 10, true);
            x.textField(s["range"].value_unsafe(), "skill range", 2, 4, true);
            x.textField(s["limit"].value_unsafe(), "skill limit", 4, 6, true);
            x.textField(s["function"].value_unsafe(), "skill function", 14, 232);
            x.textList(s["tags"].value_unsafe(), "skill tags", 0, 3, 1, 5);
        }
    }

    const element items = e["items"].value_unsafe();
    if (items.type() != element_type::ARRAY) {
        c.add(x.where + "items is not a list");
    } else {
        const auto list = items.get_array().value_unsafe();
        if (list.size() < 1 || list.size() > 8) c.add(x.where + "has " + std::to_string(list.size()) + " drops");
        for (element d : list) {
            if (!x.keys(d, dropKeys, "a drop")) continue;
            // One to three characters. This turns away "２～１１", which validDice alone accepts.
            x.textField(d["dice"].value_unsafe(), "drop dice", 1, 3);
            if (d["dice"].type() == element_type::STRING) {
                const std::string_view dice = text(d["dice"].value_unsafe());
                if (!validDice(dice)) c.add(x.where + "drop dice \"" + std::string(dice) + "\" has no known form");
            }
            x.textField(d["item"].value_unsafe(), "drop item", 4, 40);
        }
    }
}

} // namespace detail

// Every way in which `bytes` departs from the list file's format, for a file
// of `entries` enemies; no problems when it follows it.
inline ListCheck checkListFile(std::string_view bytes, std::size_t entries)
{
    // The layout is checked on the raw bytes first, so its findings stand even when the JSON below
    // cannot be parsed.
    ListCheck c;
    detail::layout(bytes, entries, c);

    // The opening parenthesis must be the first byte. With a byte-order mark in front it sits at
    // byte 3, and the check ends here.
    const std::size_t open = bytes.find('(');
    const std::size_t close = bytes.rfind(')');
    if (open != 0 || close == std::string_view::npos || close < open) {
        c.add("the JSON is not enclosed in parentheses");
        return c;
    }
    // simdjson's DOM parser needs padded input, so the text between the parentheses is copied into
    // a padded_string.
    const simdjson::padded_string json(bytes.substr(open + 1, close - open - 1));
    simdjson::dom::parser parser;
    simdjson::dom::element top;
    if (auto error = parser.parse(json).get(top)) {
        c.add(std::string("not valid JSON: ") + simdjson::error_message(error));
        return c;
    }
    detail::Entry x{c, ""};
    // The top level must hold the single key list and nothing else.
    if (!x.keys(top, {"list"}, "the top level")) return c;
    const auto list = top["list"];
    if (list.type() != simdjson::dom::element_type::ARRAY) {
        c.add("list is not an array");
        return c;
    }
    const auto enemies = list.get_array().value_unsafe();
    if (enemies.size() != entries) {
        c.add("list holds " + std::to_string(enemies.size()) + " enemies; " + std::to_string(entries) + " expected");
    }
    std::size_t i = 0;
    // Entries are counted from 0 here, and entry reports them counting from 1.
    for (simdjson::dom::element e : enemies) detail::entry(e, i++, c);

    // The first use of a name passes, and each later use is reported once.
    std::set<std::string> seen;
    for (const std::string& n : c.names) {
        if (!seen.insert(n).second) c.add("the name " + n + " is used twice");
    }
    return c;
}

// Ends each problem with LF and gives an empty string when there are none, which is what the tests
// compare against.
inline std::string joined(const std::vector<std::string>& problems)
{
    std::string s;
    for (const std::string& p : problems) s += p + "\n";
    return s;
}

} // namespace catalogue_test
