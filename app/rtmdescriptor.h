#pragma once
#include "foundation/cmnappdescriptor.h"

// Rootmere's own description of itself: names, version, document type and the
// start-up behaviour. main installs it; the tests install it too, so they see
// the program's real titles and file types.
CCmnAppDescriptor RtmAppDescriptor();
