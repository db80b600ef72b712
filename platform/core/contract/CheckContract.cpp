// Compiled into each front end's layer, against that front end's headers.
#include "platform/core/Contract.h"
