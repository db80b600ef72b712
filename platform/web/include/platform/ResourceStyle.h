#pragma once

class TForm;

// Completes what the page's own layout decides once the resource is loaded:
// controls that size themselves to their text take the size they got.
void ApplyResourceStyle(TForm* root);
