#pragma once
#include <QPalette>

// The palette of a reading box whose selection stays marked while the focus is elsewhere (a
// search hit, a bookmark, the verse being read): the inactive highlight is the active one.
inline QPalette ConSeleccionVisible(QPalette pal)
{
    for (QPalette::ColorRole r : {QPalette::Highlight, QPalette::HighlightedText})
        pal.setColor(QPalette::Inactive, r, pal.color(QPalette::Active, r));
    return pal;
}
