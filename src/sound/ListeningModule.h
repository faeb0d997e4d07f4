// SPDX-License-Identifier: GPL-3.0-or-later
// Finds the listening module the first time it is asked for and makes the
// listening part from it. The module stays loaded from then on.
#pragma once

#include "Listening.h"

#include <string>
#include <vector>

namespace velmora {

// The first of `paths` that loads is used.
ListeningFactory listeningModule(std::vector<std::string> paths);

} // namespace velmora
