// SPDX-License-Identifier: GPL-3.0-or-later
// Any text as a row of the instrument list: the program it selects, the tidy
// shortening of its blanks and its width in GBK.
#include "InstrumentList.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>

using namespace velmora;

namespace {
void check(bool condition)
{
    if (!condition)
        std::abort();
}
std::string withoutBlanks(std::string text)
{
    std::erase(text, ' ');
    return text;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string row(reinterpret_cast<const char*>(data), size);
    if (const auto program = programOfRow(row))
        check(*program >= 0 && *program <= 999);
    const std::string tidied = shortenBlanks(row);
    check(tidied.size() <= row.size());
    check(withoutBlanks(tidied) == withoutBlanks(row));
    check(tidied.find("         ") == std::string::npos || row.find(std::string(65, ' ')) != std::string::npos);
    check(programOfRow(tidied) == programOfRow(row) || row.find("  ") < 3);
    check(gbkLength(row) <= 2 * row.size());
    return 0;
}
