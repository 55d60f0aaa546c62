#pragma once

#include <string>

namespace qel::enemy::ver01 {

// Every copy of the program goes through here: the whole system clipboard is
// replaced by the text, as plain text and nothing else.
void copyToClipboard(const std::string& text);

} // namespace qel::enemy::ver01
