#pragma once

#include "workspace/pages/FormState.h"

// The fixed-item choices of the search form (the two expression types, the scope and the size
// unit) in a FormState. The form saves a choice as the text its combo box shows, which is the
// text of the current language; the pages keep and save it as the English item text, so that it
// still names the same item after a language change. Values that are not one of the items (a
// state saved in another language) are passed on as they are: the form then keeps its choice.
namespace FormChoices {

// Each choice given as an item text of the current language becomes the English item text.
FormState toEnglish(const FormState& state);
// Each choice given as an English item text becomes the item text of the current language.
FormState toCurrentLanguage(const FormState& state);

} // namespace FormChoices
