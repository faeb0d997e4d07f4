// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>

namespace velmora {

// The window's font: Tahoma where Debian's clone is installed, else DejaVu
// Sans; Chinese through WenQuanYi Micro Hei. 11 pixels.
QFont windowFont();

} // namespace velmora
