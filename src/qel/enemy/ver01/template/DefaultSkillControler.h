#pragma once

#include "qel/enemy/ver01/template/SkillControler.h"

namespace qel::enemy::ver01::template_ {

// Block 3 of the template tab: the automatically acquired skills. With none
// the block shows nothing at all.
class DefaultSkillControler : public SkillControler {
public:
    explicit DefaultSkillControler(const model::Enemy& enemy);

protected:
    model::SkillList skills() const override;
    QString title() const override;
    bool showsTitleWhenEmpty() const override;
    SkillPane::Layout skillCells() const override;
};

} // namespace qel::enemy::ver01::template_
