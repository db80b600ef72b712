#pragma once

#include "CommandLine.h"

// Draws the design's whole run on a page of the requested size, without a
// display, and writes it as a PNG that appears whole or not at all. Returns
// the exit status: 0 when written, 1 (with one line said) when not.
int RenderToFile(const TRenderRequest& request);
