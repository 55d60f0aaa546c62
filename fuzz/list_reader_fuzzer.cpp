// Feeds arbitrary bytes through the whole catalogue path: reading, the
// parentheses, JSON parsing, the tree, record construction and both texts.

#include <cstddef>
#include <cstdint>
#include <iostream>
#include <streambuf>
#include <string_view>

#include "qel/enemy/EtvUtil.h"
#include "qel/enemy/ver01/list/JsonEnemy.h"
#include "qel/enemy/ver01/list/JsonSkill.h"

namespace {

// Swallows the diagnostics, which would otherwise flood the fuzzer's output.
class NullBuffer : public std::streambuf {
protected:
    int_type overflow(int_type c) override { return traits_type::not_eof(c); }
};

// Keeps the work from being optimised away.
volatile std::size_t sink;

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    static NullBuffer sink;
    std::cerr.rdbuf(&sink);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using qel::enemy::EtvUtil;
    using qel::enemy::ver01::list::JsonEnemy;
    using qel::enemy::ver01::list::JsonSkill;

    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const auto enemies = JsonEnemy::fromList(EtvUtil::getEnemyListFromBytes("/fuzz.json", bytes), "/fuzz.json");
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
