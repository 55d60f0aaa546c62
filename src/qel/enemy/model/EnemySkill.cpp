/*
 * Builds the skill records the ranks and races produce and renders each one as a single clipboard
 * line. Optional fields stay empty until they are set. The tag list is held through a shared_ptr
 * that the copy constructor copies deeply, so copying a skill never shares its tags.
 * createFunction fills the %d placeholders of an effect text with integers. createClipboardData
 * joins the name, tags, set fields and effect with a full-width separator.
 */
#include "qel/enemy/model/EnemySkill.h"

#include <charconv>

namespace qel::enemy::model {

namespace {

// A full-width underscore separates the fields of a clipboard line.
constexpr std::string_view kSeparator = "＿";
// Missing name or effect text is written as this literal; other missing fields are left out.
constexpr std::string_view kNull = "null";

void appendOr(std::string& out, const OptionalText& text)
{
    if (text) out += *text;
    else out += kNull;
}

} // namespace

EnemySkill::EnemySkill(OptionalText name)
    : name_(std::move(name)), tags_(std::make_shared<TagList>())
{
}

EnemySkill::EnemySkill(OptionalText name, OptionalText timing)
    : name_(std::move(name)), timing_(std::move(timing)), tags_(std::make_shared<TagList>())
{
}

EnemySkill::EnemySkill(OptionalText name, OptionalText timing, OptionalText role, OptionalText target,
                       OptionalText range)
    : name_(std::move(name)),
      timing_(std::move(timing)),
      role_(std::move(role)),
      target_(std::move(target)),
      range_(std::move(range)),
      tags_(std::make_shared<TagList>())
{
}

EnemySkill::EnemySkill(OptionalText name, OptionalText timing, OptionalText role, OptionalText target,
                       OptionalText range, OptionalText limit)
    : name_(std::move(name)),
      timing_(std::move(timing)),
      role_(std::move(role)),
      target_(std::move(target)),
      range_(std::move(range)),
      limit_(std::move(limit)),
      tags_(std::make_shared<TagList>())
{
}

// Tags are copied into a new list; a skill whose list was cleared to null copies as null.
EnemySkill::EnemySkill(const EnemySkill& other)
    : name_(other.name_),
      timing_(other.timing_),
      role_(other.role_),
      target_(other.target_),
      range_(other.range_),
      limit_(other.limit_),
      function_(other.function_),
      tags_(other.tags_ ? std::make_shared<TagList>(*other.tags_) : nullptr)
{
}

EnemySkill& EnemySkill::operator=(const EnemySkill& other)
{
    if (this != &other) {
        // The deep copy is built first and only then moved in.
        EnemySkill copy(other);
        *this = std::move(copy);
    }
    return *this;
}

EnemySkill& EnemySkill::addTag(std::initializer_list<std::string_view> tags)
{
    for (std::string_view tag : tags) addTag(tag);
    return *this;
}

EnemySkill& EnemySkill::addTag(std::string_view tag)
{
    // A skill whose list was taken away by setTags(nullptr) gets a new one.
    if (!tags_) tags_ = std::make_shared<TagList>();
    // The string_view is copied into a new string owned by the list.
    tags_->emplace_back(tag);
    return *this;
}

void EnemySkill::createFunction(std::string_view format, std::initializer_list<int> args)
{
    // std::to_chars never consults a locale, unlike the stream and printf
    // families, so the digits stay plain ASCII on any system.
    std::string text;
    text.reserve(format.size() + 8 * args.size());
    const int* next = args.begin();
    std::size_t pos = 0;
    while (pos < format.size()) {
        // Only "%d" is a placeholder; any other text, "%" included, is copied as it stands.
        // Arguments left over are ignored, so "%d点" with {12, 5} gives "12点".
        const std::size_t mark = format.find("%d", pos);
        if (mark == std::string_view::npos) {
            text.append(format.substr(pos));
            break;
        }
        text.append(format.substr(pos, mark - pos));
        if (next != args.end()) {
            char digits[16];
            const auto result = std::to_chars(digits, digits + sizeof digits, *next++);
            text.append(digits, result.ptr);
        } else {
            // No argument left: the placeholder stays visible rather than vanish.
            text.append("%d");
        }
        // Scanning resumes after the two placeholder characters, so digits just written are never
        // scanned again.
        pos = mark + 2;
    }
    function_ = std::move(text);
}

std::string EnemySkill::createClipboardData() const
{
    std::string line;
    line.reserve(256);
    appendOr(line, name_);
    line += kSeparator;
    // An empty or null tag list adds neither brackets nor a separator.
    if (tags_ && !tags_->empty()) {
        for (const std::string& tag : *tags_) {
            line += "［";
            line += tag;
            line += "］";
        }
        line += kSeparator;
    }
    // Fixed order of timing, role, target, range, limit; an unset field is skipped along with its
    // separator.
    for (const OptionalText* field : {&timing_, &role_, &target_, &range_, &limit_}) {
        if (*field) {
            line += **field;
            line += kSeparator;
        }
    }
    // The effect ends the line with no trailing separator.
    appendOr(line, function_);
    return line;
}

} // namespace qel::enemy::model
