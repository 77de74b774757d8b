/*
 * Lists the group's alpha under the name "alpha" in its FieldList.
 */
#include "engine/ui/UiGroup.h"

namespace eng {

void UiGroup::Fields(FieldList<UiGroup>& f) { f.field("alpha", &UiGroup::alpha); }

}  // namespace eng
