#pragma once

#include "qel/enemy/model/EnemyRank.h"
#include "qel/enemy/model/EnemyType.h"
#include "qel/enemy/model/NarrowRace.h"
#include "qel/enemy/model/Notoriety.h"
#include "qel/enemy/model/Race.h"

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// The shipped enemy catalogue, made from the authored tables: a writer decides
// names, readings, choices, drops and descriptions; everything else (numbers,
// tags, skills) comes from the rules as the model computes them.
namespace catalogue {

// The number of enemies the shipped list holds.
inline constexpr int entryCount = 230;

struct Drop {
    std::string dice;
    std::string item;
};

// One authored row, checked and resolved to the model's constants.
struct Row {
    std::string file;
    int line = 0;
    std::string name;
    std::string ruby;
    const qel::enemy::model::EnemyType* type = nullptr;
    int cr = 0;
    const qel::enemy::model::EnemyRank* rank = nullptr;
    const qel::enemy::model::Race* race = nullptr;
    // The class name as written ("-" for none) and its template.
    std::string narrowName;
    const qel::enemy::model::NarrowRace* narrow = nullptr;
    const qel::enemy::model::Notoriety* notoriety = nullptr;
    std::vector<std::string> extraTags;
    // Absent: the basic attack keeps its rules name.
    std::optional<std::string> attackName;
    std::vector<Drop> drops;
    // Line breaks already turned into CR LF.
    std::string contents;

    std::string where() const { return file + ":" + std::to_string(line); }
};

// Every problem found, each on its own line as "file:line: what is wrong".
class CatalogueError : public std::runtime_error {
public:
    explicit CatalogueError(std::vector<std::string> problems);
    const std::vector<std::string>& problems() const { return problems_; }

private:
    std::vector<std::string> problems_;
};

// The template of a small-race class name of the table, or nullptr for an
// unknown name. Registers the 21 offered templates first, so that the
// registry keeps its fixed order whoever asks first.
const qel::enemy::model::NarrowRace* narrowRaceByName(std::string_view className);

// Reads one authored table. Rows that break a rule are left out, and each
// problem is appended to `problems`.
std::vector<Row> readTable(const std::filesystem::path& path, std::vector<std::string>& problems);

// The same over given text; `file` only names the source in problems.
std::vector<Row> parseTable(std::string_view file, std::string_view text,
                            std::vector<std::string>& problems);

// One enemy object of the list file, on one line without its trailing
// "," or "]})". Problems with the derived values are appended.
std::string enemyLine(const Row& row, std::vector<std::string>& problems);

// The whole list file for the rows, in their order. Appends a problem for
// names used twice, and for a count other than entryCount unless
// `allowPartial`.
std::string listFile(const std::vector<Row>& rows, bool allowPartial,
                     std::vector<std::string>& problems);

// Reads the tables in order and returns the list file. Throws CatalogueError
// listing every problem when anything breaks a rule.
std::string generate(const std::vector<std::filesystem::path>& tables, bool allowPartial = false);

// The two shipped tables, in catalogue order, below the source tree root.
std::vector<std::filesystem::path> shippedTables(const std::filesystem::path& sourceRoot);

} // namespace catalogue
