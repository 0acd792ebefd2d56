#pragma once
// The Library panel's picture list as assistive technology sees it: a list whose children
// are the rows, each named by its item's name, selectable, and selected when the list shows
// it so. Installed as a factory once, when the first list is made.

namespace GalleryListAccessibility {

void Install();

}  // namespace GalleryListAccessibility
