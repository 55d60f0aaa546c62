// Feeds arbitrary bytes through the whole catalogue path: reading, the
// parentheses, JSON parsing, the tree, record construction and both texts;
// and checks the reader's promises on the way, aborting where one is broken.
//
// An input fails when it is no list file: it is not valid UTF-8, lacks the
// enclosing parentheses, holds malformed or too deeply nested JSON or a
// top-level value that is not an object, or has no array under "list".
// Those are the inputs for which readText or parseJson throws, or whose
// top-level map has no list under "list". For them getEnemyListFromBytes must
// give an empty list and write exactly one line to standard error; for any
// other input, the list under "list" (possibly empty) and nothing at all.
// The bytes are read three ways that must agree: copied, in place with room
// after them, and as readText's normalised text; the first two end at an
// inaccessible page.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <streambuf>
#include <string>
#include <string_view>
#include <vector>

#include <simdjson.h>

#include "guarded_buffer.h"
#include "list_stderr.h"
#include "qel/enemy/EmbeddedResources.h"
#include "qel/enemy/EtvUtil.h"
#include "qel/enemy/ver01/list/JsonEnemy.h"
#include "qel/enemy/ver01/list/JsonSkill.h"

namespace {

using qel::enemy::EtvUtil;
using qel::enemy::ListList;
using qel::enemy::ListReadError;

constexpr std::string_view path = "/fuzz.json";

// Swallows the diagnostics outside the checked calls (the records' notes on
// skipped enemies), which would otherwise flood the fuzzer's output.
class NullBuffer : public std::streambuf {
protected:
    int_type overflow(int_type c) override { return traits_type::not_eof(c); }
};

// Keeps the work from being optimised away.
volatile std::size_t sink;

void check(bool ok, const char* promise, std::string_view detail = {})
{
    if (ok) return;
    // Straight to the file, past std::cerr's swapped buffer.
    std::fprintf(stderr, "list_reader_fuzzer: broken: %s\n%.*s\n", promise, static_cast<int>(detail.size()),
                 detail.data());
    std::abort();
}

struct Outcome {
    ListList list;
    std::string diagnostics;
};

template <class Read>
Outcome captured(Read read)
{
    CapturedStderr err;
    ListList list = read();
    return {std::move(list), err.text()};
}

// A diagnostic without its byte offset, the one part that depends on how
// the lines end in the bytes rather than in the text.
std::string withoutByte(std::string text)
{
    const std::size_t at = text.find(" (byte ");
    if (at != std::string::npos) text.erase(at, text.find(')', at) + 1 - at);
    return text;
}

// readText's promises that need no second reading of the rules: only line
// ends change, no CR is left, every line ends with LF, and reading the
// result again changes nothing.
void checkReadText(std::string_view bytes, const std::string& text)
{
    std::string kept;
    std::size_t lineEnds = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\n' || (bytes[i] == '\r' && (i + 1 == bytes.size() || bytes[i + 1] != '\n'))) ++lineEnds;
        if (bytes[i] != '\n' && bytes[i] != '\r') kept += bytes[i];
    }
    if (!bytes.empty() && bytes.back() != '\n' && bytes.back() != '\r') ++lineEnds;
    std::string textKept = text;
    std::erase(textKept, '\n');
    check(kept == textKept, "readText changes only line ends");
    check(text.find('\r') == std::string::npos, "readText leaves no CR");
    check(static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) == lineEnds,
          "readText ends each line with one LF");
    check(text.empty() || text.back() == '\n', "readText ends the last line");
    check(EtvUtil::readTextFromBytes(path, text) == text, "readText of its own result changes nothing");
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    static NullBuffer nullBuffer;
    std::cerr.rdbuf(&nullBuffer);
    // The embedded list, read in place from the program's own data, once.
    const auto bytes = qel::enemy::findEmbeddedResource(EtvUtil::enemyListPath);
    check(bytes.has_value(), "the list is embedded");
    const Outcome embedded = captured([] { return EtvUtil::getEnemyList(); });
    check(!embedded.list.empty() && embedded.diagnostics.empty(), "the embedded list reads cleanly",
          embedded.diagnostics);
    check(embedded.list == EtvUtil::getEnemyListFromBytes(path, std::string(*bytes)),
          "the embedded list reads alike in place and copied");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using qel::enemy::findKey;
    using qel::enemy::ver01::list::JsonEnemy;
    using qel::enemy::ver01::list::JsonSkill;

    const std::string_view bytes(reinterpret_cast<const char*>(data), size);

    // readText: throws only for bytes that are not UTF-8, and writes nothing.
    std::optional<std::string> text;
    {
        CapturedStderr err;
        try {
            text = EtvUtil::readTextFromBytes(path, bytes);
        } catch (const ListReadError&) {
        }
        check(err.text().empty(), "readText writes nothing", err.text());
    }
    check(text.has_value() == simdjson::validate_utf8(bytes.data(), bytes.size()),
          "readText refuses exactly the bytes that are not UTF-8");
    if (text) checkReadText(bytes, *text);

    // What the throwing reader makes of the text: nullopt for a failing input.
    std::optional<ListList> expected;
    if (text) {
        try {
            const auto top = EtvUtil::parseJson(*text);
            if (const auto* list = findKey(top, "list"); list && list->isList()) expected = *list->list();
        } catch (const ListReadError&) {
        }
    }

    // Both reads below are given the bytes at the end of readable memory,
    // before a guard page: the parser is a shared library that the sanitizers
    // do not instrument, so only the page sees a read past what it was given.
    static GuardedBuffer guarded;

    // With no room after the bytes the reader must parse a copy of them.
    const Outcome copied
        = captured([&] { return EtvUtil::getEnemyListFromBytes(path, guarded.place(bytes, size, '"')); });
    if (expected) {
        check(copied.diagnostics.empty(), "a list file gives no diagnostic", copied.diagnostics);
        check(copied.list == *expected, "the list is the one under \"list\"");
    } else {
        const std::string& line = copied.diagnostics;
        check(std::count(line.begin(), line.end(), '\n') == 1 && line.back() == '\n'
                  && line.starts_with("enemybook: /fuzz.json: "),
              "a failing input gives exactly one diagnostic line", line);
        check(copied.list.empty(), "a failing input gives an empty list");
    }

    // In place, with the room the embedded resources have; the bytes in it
    // may be anything, and a quote is the worst a parser could misread.
    const std::size_t capacity = size + qel::enemy::embeddedResourcePadding;
    const std::string_view placed = guarded.place(bytes, capacity, '"');
    const Outcome inPlace = captured([&] { return EtvUtil::getEnemyListFromBytes(path, placed, capacity); });
    check(inPlace.list == copied.list && inPlace.diagnostics == copied.diagnostics,
          "in place reads as the copy", inPlace.diagnostics + copied.diagnostics);

    // readText's text reads as the bytes, but for a fault's byte offset.
    if (text) {
        const Outcome normalised = captured([&] { return EtvUtil::getEnemyListFromBytes(path, *text); });
        check(normalised.list == copied.list
                  && withoutByte(normalised.diagnostics) == withoutByte(copied.diagnostics),
              "readText's text reads as the bytes", normalised.diagnostics + copied.diagnostics);
    }

    const auto enemies = JsonEnemy::fromList(copied.list, path);
    std::size_t length = 0;
    for (const JsonEnemy& enemy : enemies) {
        length += enemy.createClipboardData().size();
        length += enemy.getName().size() + enemy.getTags().size() + enemy.getNotoriety().size()
            + enemy.getAvoid().size() + enemy.getResist().size() + enemy.getHate().size()
            + enemy.getItems().size() + enemy.map("contents").size();
        for (const auto& skill : enemy.getSkills()) {
            length += JsonSkill(skill.mapPtr()).createClipboardData().size();
        }
    }
    // The records are made only from usable maps, so nothing above may throw.
    sink = length;
    return 0;
}
