#include "qel/enemy/model/Enemy.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <locale>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace qel::enemy::model {
namespace {

// Groups digits by threes with a dot and writes a comma as decimal point,
// the way many European locales do.
class GroupingPunct : public std::numpunct<char> {
protected:
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    std::string do_grouping() const override { return "\3"; }
};

// Texts with four- to seven-digit numbers, where grouping would show.
std::vector<std::string> sampleTexts()
{
    std::vector<std::string> texts;
    for (int cr : {1, 30, 1000, -1000}) {
        for (const EnemyRank* rank : EnemyRank::values()) {
            for (const Race* race : {Race::DEMI_HUMAN, Race::GIMIC}) {
                Enemy enemy;
                enemy.setTemplate(TemplateData::get(EnemyType::BOMMER));
                enemy.setCharacterRank(cr);
                enemy.setRank(rank);
                enemy.setRace(race);
                enemy.setNotoriety(Notoriety::R7);
                texts.push_back(enemy.createClipboardData());
            }
        }
    }
    EnemySkill skill(std::string("n"));
    skill.createFunction("%d／%d", {1234567, -7654321});
    texts.push_back(skill.createClipboardData());
    return texts;
}

class LocaleGuard {
public:
    LocaleGuard()
        : cppLocale_(std::locale()), cLocale_(std::setlocale(LC_ALL, nullptr))
    {
    }
    ~LocaleGuard()
    {
        std::locale::global(cppLocale_);
        std::setlocale(LC_ALL, cLocale_.c_str());
    }

private:
    std::locale cppLocale_;
    std::string cLocale_;
};

TEST(Locale, GlobalCppLocaleDoesNotChangeAnyText)
{
    const std::vector<std::string> plain = sampleTexts();
    EXPECT_EQ(plain.back(), "n＿1234567／-7654321");

    const LocaleGuard guard;
    std::locale::global(std::locale(std::locale::classic(), new GroupingPunct));
    std::ostringstream probe;
    probe << 1234567;
    ASSERT_EQ(probe.str(), "1.234.567") << "the test locale is not in effect";

    EXPECT_EQ(sampleTexts(), plain);
}

// glibc keeps a small buffer for good when it loads a locale from LOCPATH;
// the leak checker must not count that against the test.
class LeakCheckPause {
public:
#if defined(__SANITIZE_ADDRESS__)
    LeakCheckPause() { __lsan_disable(); }
    ~LeakCheckPause() { __lsan_enable(); }
#else
    LeakCheckPause() {}
    ~LeakCheckPause() {}
#endif
};

// A German locale (decimal comma, dot grouping): an installed one, or one
// compiled into a private folder when the system has the locale sources.
std::string germanLocale(const std::string& privateFolder)
{
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "de_DE"}) {
        if (std::setlocale(LC_ALL, name) != nullptr) return name;
    }
    const std::string command =
        "localedef -i de_DE -f UTF-8 '" + privateFolder + "/de_DE.utf8' >/dev/null 2>&1";
    if (std::system(command.c_str()) == -1) return {};
    ::setenv("LOCPATH", privateFolder.c_str(), 1);
    if (std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr) return "de_DE.UTF-8";
    ::unsetenv("LOCPATH");
    return {};
}

TEST(Locale, CLocaleDoesNotChangeAnyText)
{
    const std::vector<std::string> plain = sampleTexts();
    const LocaleGuard guard;
    const std::string folder =
        (std::filesystem::temp_directory_path() / ("enemybook-locale-" + std::to_string(::getpid()))).string();
    std::filesystem::create_directories(folder);
    std::string name;
    {
        const LeakCheckPause pause;
        name = germanLocale(folder);
        if (!name.empty()) std::locale::global(std::locale(name.c_str()));
    }
    if (name.empty()) {
        std::filesystem::remove_all(folder);
        GTEST_SKIP() << "no locale with other conventions is available";
    }
    // The C locale, and a named C++ locale as well for everything that
    // formats through streams.
    ASSERT_STREQ(std::localeconv()->decimal_point, ",");
    EXPECT_EQ(sampleTexts(), plain) << "under " << name;
    ::unsetenv("LOCPATH");
    std::filesystem::remove_all(folder);
}

} // namespace
} // namespace qel::enemy::model
