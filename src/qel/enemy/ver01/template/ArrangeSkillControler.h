#pragma once

#include "qel/enemy/ver01/template/SkillControler.h"

namespace qel::enemy::ver01::template_ {

// Block 4 of the template tab: the example skills, every part of each. The
// title always shows.
class ArrangeSkillControler : public SkillControler {
public:
    explicit ArrangeSkillControler(const model::Enemy& enemy);

protected:
    model::SkillList skills() const override;
    QString title() const override;
    bool showsTitleWhenEmpty() const override;
    SkillPane::Layout skillCells() const override;
};

} // namespace qel::enemy::ver01::template_
