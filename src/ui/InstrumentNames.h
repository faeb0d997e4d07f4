// SPDX-License-Identifier: GPL-3.0-or-later
// The instrument list in a language other than English and Chinese: the same
// rows as instrumentRows() (so that a row means the same program in every
// language), each program and family named in the learner's words.
#pragma once

#include "Language.h"

#include <QStringList>

namespace velmora {

QStringList instrumentRowsIn(const Language& language);

} // namespace velmora
