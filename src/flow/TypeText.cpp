/*
 * Types a line into a label step by step, as a coroutine.
 */
#include "flow/TypeText.h"

namespace flow {

eng::Sequence TypeText(eng::Ref<eng::Text> label, std::string full, float wait, std::string* shown,
                       float firstWait) {
    if (firstWait > 0) co_await eng::Wait(firstWait);
    // For "Hi " the label shows "", "H" and "Hi"; an empty line writes nothing.
    for (size_t n = 0; n < full.size(); ++n) {
        *shown = full.substr(0, n);
        if (label) label->text = *shown;
        co_await eng::Wait(wait);
    }
}

std::string lastPrefix(const std::string& full) { return full.empty() ? full : full.substr(0, full.size() - 1); }

}  // namespace flow
