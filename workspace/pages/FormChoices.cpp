/*
 * Converts a saved form state's combo box values between the English item texts and the current
 * language's, for the fixed-item combo boxes listed in Choices. mapped copies the state and, for
 * each listed widget present in it, replaces a value equal to an item's from-text with that item's
 * to-text; values matching no item stay as they are.
 */
#include "workspace/pages/FormChoices.h"

#include <QCoreApplication>

namespace {

// The items of the form's fixed-item combo boxes as the form defines them (context "SearchWindow").
const char* const Formats[] = {
    QT_TRANSLATE_NOOP("SearchWindow", "Substring"), QT_TRANSLATE_NOOP("SearchWindow", "Whole word"),
    QT_TRANSLATE_NOOP("SearchWindow", "Regex"), QT_TRANSLATE_NOOP("SearchWindow", "Boolean")};
const char* const Scopes[] = {QT_TRANSLATE_NOOP("SearchWindow", "File"),
                              QT_TRANSLATE_NOOP("SearchWindow", "Line")};
const char* const SizeUnits[] = {
    QT_TRANSLATE_NOOP("SearchWindow", "B"), QT_TRANSLATE_NOOP("SearchWindow", "KB"),
    QT_TRANSLATE_NOOP("SearchWindow", "MB"), QT_TRANSLATE_NOOP("SearchWindow", "GB")};

struct Choice {
    const char* widget;
    const char* const* items;
    int count;
};

template <int N>
Choice choice(const char* widget, const char* const (&items)[N]) {
    return Choice{widget, items, N};
}

// Both format combo boxes share one item list. A widget listed here but absent from the state is
// skipped.
const Choice Choices[] = {choice("fileNameFormatComboBox", Formats),
                          choice("contentsFormatComboBox", Formats), choice("contentsScopeComboBox", Scopes),
                          choice("sizeComboBox", SizeUnits)};

QString translated(const char* item) {
    return QCoreApplication::translate("SearchWindow", item);
}

// Replaces each choice's value by `to` of the item whose `from` text it equals.
template <typename From, typename To>
FormState mapped(const FormState& state, From from, To to) {
    FormState result = state;
    for (const Choice& c : Choices) {
        const auto it = result.find(QLatin1String(c.widget));
        if (it == result.end())
            continue;
        for (int i = 0; i < c.count; ++i) {
            // The first matching item wins. Where a text has no translation, translate returns it
            // unchanged, so both directions map the value to itself.
            if (it.value() == from(c.items[i])) {
                it.value() = to(c.items[i]);
                break;
            }
        }
    }
    return result;
}

} // namespace

namespace FormChoices {

FormState toEnglish(const FormState& state) {
    return mapped(state, translated, [](const char* item) { return QString::fromLatin1(item); });
}

FormState toCurrentLanguage(const FormState& state) {
    return mapped(
        state, [](const char* item) { return QString::fromLatin1(item); }, translated);
}

} // namespace FormChoices
