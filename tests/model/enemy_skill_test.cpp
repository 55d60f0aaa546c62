/*
 * Tests EnemySkill, which holds a name, a tag list, several optional text fields and a function
 * text, and renders them as one line with createClipboardData. The line is built in this order:
 * name, bracketed tags, the optional fields in constructor order, then the function, each joined
 * by a full-width underscore. The tag list is held through a shared pointer, so getTags and
 * setTags expose and share it, while copying a skill gives the copy its own list. createFunction
 * fills %d placeholders from a list of ints.
 */
#include "qel/enemy/model/EnemySkill.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace qel::enemy::model {
namespace {

TEST(EnemySkill, NameAloneRendersNameAndNullEffect)
{
    // A missing name or function still prints as null. Missing middle fields are dropped instead.
    EXPECT_EQ(EnemySkill(std::string("孤高")).createClipboardData(), "孤高＿null");
    EXPECT_EQ(EnemySkill(std::nullopt).createClipboardData(), "null＿null");
}

TEST(EnemySkill, BasicAttackLine)
{
    EnemySkill skill(std::string("基本攻撃手段"), std::string("メジャー"), std::nullopt, std::string("単体"),
                     std::string("至近"));
    skill.addTag("白兵攻撃");
    // The third constructor argument is the role. It is absent here, so it adds nothing.
    EXPECT_EQ(skill.createClipboardData(), "基本攻撃手段＿［白兵攻撃］＿メジャー＿単体＿至近＿null");
    skill.setRole(std::string("対決 (4+2D / 回避)"));
    EXPECT_EQ(skill.createClipboardData(), "基本攻撃手段＿［白兵攻撃］＿メジャー＿対決 (4+2D / 回避)＿単体＿至近＿null");
}

TEST(EnemySkill, FieldsInOrderEachFollowedByOneSeparator)
{
    EnemySkill skill(std::string("n"), std::string("t"), std::string("r"), std::string("g"), std::string("a"),
                     std::string("l"));
    skill.addTag({"x", "y"});
    skill.setFunction(std::string("f"));
    EXPECT_EQ(skill.createClipboardData(), "n＿［x］［y］＿t＿r＿g＿a＿l＿f");

    // A missing field between two present ones leaves no doubled separator.
    skill.setTarget(std::nullopt);
    skill.setRole(std::nullopt);
    // Dropping the role and target removes each field together with its separator.
    EXPECT_EQ(skill.createClipboardData(), "n＿［x］［y］＿t＿a＿l＿f");

    // An empty text is present: it adds its separator.
    skill.setTiming(std::string());
    // An empty string still counts as present, unlike nullopt.
    EXPECT_EQ(skill.createClipboardData(), "n＿［x］［y］＿＿a＿l＿f");
}

TEST(EnemySkill, NoTagsNoBracketsNoSeparator)
{
    EnemySkill skill(std::string("n"), std::string("常時"));
    skill.setFunction(std::string("f"));
    EXPECT_EQ(skill.createClipboardData(), "n＿常時＿f");
    // A null tag pointer renders the same as an empty list.
    skill.setTags(nullptr);
    EXPECT_EQ(skill.createClipboardData(), "n＿常時＿f");
}

TEST(EnemySkill, FieldsAreCopiedCharacterForCharacter)
{
    EnemySkill skill(std::string("a＿b"));
    skill.setFunction(std::string("line1\nline2＿"));
    // Separators and newlines inside fields are copied unchanged, with no escaping.
    EXPECT_EQ(skill.createClipboardData(), "a＿b＿line1\nline2＿");
}

TEST(EnemySkill, AddTagKeepsOrderAndDuplicatesAndReturnsTheSkill)
{
    EnemySkill skill(std::string("n"));
    // addTag returns the skill itself, so calls chain, and it keeps duplicate tags.
    EnemySkill& same = skill.addTag({"a", "b"}).addTag("a");
    EXPECT_EQ(&same, &skill);
    EXPECT_EQ(*skill.getTags(), (TagList{"a", "b", "a"}));
    // An empty list adds no tags.
    EXPECT_EQ(&skill.addTag({}), &skill);
    EXPECT_EQ(skill.getTags()->size(), 3u);
}

TEST(EnemySkill, CreateFunctionFillsPlaceholdersInOrder)
{
    EnemySkill skill(std::string("n"));
    skill.createFunction("%d", {12});
    EXPECT_EQ(skill.getFunction(), "12");
    skill.createFunction("%d", {-7});
    EXPECT_EQ(skill.getFunction(), "-7");
    // Each %d prints its int as is, so INT_MIN after a literal plus gives +-2147483648.
    skill.createFunction("【行動力】+%d、［%d+%dD］", {0, 2147483647, -2147483647 - 1});
    EXPECT_EQ(skill.getFunction(), "【行動力】+0、［2147483647+-2147483648D］");
    skill.createFunction("no placeholder", {});
    EXPECT_EQ(skill.getFunction(), "no placeholder");
}

TEST(EnemySkill, CreateFunctionWithTooFewArgumentsKeepsThePlaceholder)
{
    EnemySkill skill(std::string("n"));
    // A leftover %d stays as literal text, and extra arguments are ignored.
    skill.createFunction("%d and %d", {5});
    EXPECT_EQ(skill.getFunction(), "5 and %d");
    skill.createFunction("%d", {1, 2});
    EXPECT_EQ(skill.getFunction(), "1");
}

TEST(EnemySkill, TagListIsLiveAndSharedBySetTags)
{
    EnemySkill skill(std::string("n"));
    // getTags returns a mutable pointer to the live list, so changes show in the output.
    skill.getTags()->push_back("live");
    EXPECT_EQ(skill.createClipboardData(), "n＿［live］＿null");

    auto shared = std::make_shared<TagList>(TagList{"a"});
    // setTags shares ownership, so later pushes through shared appear in the skill.
    skill.setTags(shared);
    shared->push_back("b");
    EXPECT_EQ(skill.createClipboardData(), "n＿［a］［b］＿null");
}

TEST(EnemySkill, CopyHasItsOwnTagList)
{
    EnemySkill original(std::string("n"));
    original.addTag("a");
    // The copy gets its own tag list, so its new tag and name leave the original unchanged.
    EnemySkill copy = original;
    copy.addTag("b");
    copy.setName(std::string("m"));
    EXPECT_EQ(original.createClipboardData(), "n＿［a］＿null");
    EXPECT_EQ(copy.createClipboardData(), "m＿［a］［b］＿null");
}

} // namespace
} // namespace qel::enemy::model
