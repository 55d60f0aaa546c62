#include "qel/enemy/ver01/TemplateView.h"

namespace qel::enemy::ver01 {

TemplateView::TemplateView() = default;

void TemplateView::start()
{
    show();
}

} // namespace qel::enemy::ver01
