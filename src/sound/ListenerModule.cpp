// SPDX-License-Identifier: GPL-3.0-or-later
// The listening part as a module of its own: the program loads it (and aubio
// with it) only when the learner first turns listening on.
#include "InstrumentListening.h"

extern "C" __attribute__((visibility("default"))) velmora::Listening* velmora_make_listening()
{
    return new velmora::InstrumentListening();
}
