#pragma once

#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qel::enemy::model {

using TagList = std::vector<std::string>;
using OptionalText = std::optional<std::string>;

// One skill of the template enemy: seven texts and a list of tag words, with
// the one-line text that the enemy's clipboard text uses.
class EnemySkill {
public:
    explicit EnemySkill(OptionalText name);
    EnemySkill(OptionalText name, OptionalText timing);
    EnemySkill(OptionalText name, OptionalText timing, OptionalText role, OptionalText target,
               OptionalText range);
    EnemySkill(OptionalText name, OptionalText timing, OptionalText role, OptionalText target,
               OptionalText range, OptionalText limit);

    // A copy is a new skill with its own tag list.
    EnemySkill(const EnemySkill& other);
    EnemySkill& operator=(const EnemySkill& other);
    EnemySkill(EnemySkill&&) noexcept = default;
    EnemySkill& operator=(EnemySkill&&) noexcept = default;
    ~EnemySkill() = default;

    // Appends each tag in order; returns this skill.
    EnemySkill& addTag(std::initializer_list<std::string_view> tags);
    EnemySkill& addTag(std::string_view tag);

    // Fills each "%d" of the format with the next argument in plain decimal
    // form (whatever the process locale) and stores the result as the effect.
    void createFunction(std::string_view format, std::initializer_list<int> args);

    // name＿［tag］…＿timing＿role＿target＿range＿limit＿function; absent
    // fields are left out, a missing name or effect is written as "null".
    std::string createClipboardData() const;

    const OptionalText& getName() const { return name_; }
    const OptionalText& getTiming() const { return timing_; }
    const OptionalText& getRole() const { return role_; }
    const OptionalText& getTarget() const { return target_; }
    const OptionalText& getRange() const { return range_; }
    const OptionalText& getLimit() const { return limit_; }
    const OptionalText& getFunction() const { return function_; }
    // The live list: adding to it changes the skill. May be null after
    // setTags(nullptr).
    const std::shared_ptr<TagList>& getTags() const { return tags_; }

    void setName(OptionalText v) { name_ = std::move(v); }
    void setTiming(OptionalText v) { timing_ = std::move(v); }
    void setRole(OptionalText v) { role_ = std::move(v); }
    void setTarget(OptionalText v) { target_ = std::move(v); }
    void setRange(OptionalText v) { range_ = std::move(v); }
    void setLimit(OptionalText v) { limit_ = std::move(v); }
    void setFunction(OptionalText v) { function_ = std::move(v); }
    // Shares the caller's list: later changes to it show in the skill.
    void setTags(std::shared_ptr<TagList> tags) { tags_ = std::move(tags); }

private:
    OptionalText name_;
    OptionalText timing_;
    OptionalText role_;
    OptionalText target_;
    OptionalText range_;
    OptionalText limit_;
    OptionalText function_;
    std::shared_ptr<TagList> tags_;
};

using SkillList = std::vector<EnemySkill>;

} // namespace qel::enemy::model
