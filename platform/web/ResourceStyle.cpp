/*
 * Makes the form's controls adopt the sizes the page measured.
 */
#include "platform/ResourceStyle.h"

#include "platform/Form.h"

void ApplyResourceStyle(TForm* root) {
    root->TakeMeasuredSizes();
}
