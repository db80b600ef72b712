#pragma once

// Keeping a picture asks nothing in the browser: saving is a download, which
// the browser itself shows and places, so there are no dialogs to replace.
struct TPictureDialogs {};
[[nodiscard]] inline TPictureDialogs StandardPictureDialogs() {
    return {};
}
