#pragma once

// The controls of the form resource, as the browser front end's Controls.h
// gives them: one header for the form's handlers, whichever front end.
#include "platform/Bevel.h"
#include "platform/BitBtn.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Panel.h"
#include "platform/SpeedButton.h"
