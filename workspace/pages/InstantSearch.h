#pragma once

#include <QString>

// A search of the instant search bar: the name query, its format (0 substring, 1 whole word, 2
// regular expression, 3 boolean, as a request's name formats) and its case sensitivity. A search
// page keeps the last one it ran with its tab, saves it in "tabs.xml" and puts it back into the
// bar when the page comes to the front; the search form is left as the user left it.
struct InstantSearch {
    QString name;
    int format = 0;
    bool caseSensitive = false;
};
