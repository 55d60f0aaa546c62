#include "qel/enemy/model/Enemy.h"

#include <gtest/gtest.h>

#include <clocale>
#include <locale>
#include <sstream>
#include <string>
#include <vector>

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

TEST(Locale, CLocaleDoesNotChangeAnyText)
{
    const std::vector<std::string> plain = sampleTexts();
    const LocaleGuard guard;
    const char* names[] = {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "fr_FR.utf8", "ar_EG.UTF-8",
                           "hi_IN.UTF-8", "ja_JP.UTF-8", "ja_JP.utf8"};
    const char* installed = nullptr;
    for (const char* name : names) {
        if (std::setlocale(LC_ALL, name) != nullptr) {
            installed = name;
            break;
        }
    }
    if (installed == nullptr) GTEST_SKIP() << "no locale with other conventions is installed";
    // Named C++ locales follow the C one here, so both change together.
    std::locale::global(std::locale(installed));
    EXPECT_EQ(sampleTexts(), plain) << "under " << installed;
}

} // namespace
} // namespace qel::enemy::model
