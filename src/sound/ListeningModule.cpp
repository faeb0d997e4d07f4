// SPDX-License-Identifier: GPL-3.0-or-later
#include "ListeningModule.h"

#include <dlfcn.h>

namespace velmora {

// Tries the paths in order until one yields the maker function, which the returned closure keeps,
// so later calls skip the loading and just make another part. If none does, the next call tries
// them all again.
ListeningFactory listeningModule(std::vector<std::string> paths)
{
    return
        [paths = std::move(paths), make = static_cast<Listening* (*)()>(nullptr)](std::string& why) mutable -> std::unique_ptr<Listening> {
            for (std::size_t i = 0; !make && i < paths.size(); ++i) {
                // Never closed: its thread and its code are in use until the program ends.
                void* module = dlopen(paths[i].c_str(), RTLD_NOW | RTLD_LOCAL);
                if (!module) {
                    const char* error = dlerror();
                    // An earlier path's error stays in `why` even when a later path works, so only
                    // the returned pointer tells success.
                    why = error ? error : paths[i];
                    continue;
                }
                make = reinterpret_cast<Listening* (*)()>(dlsym(module, "velmora_make_listening"));
                if (!make)
                    why = paths[i] + ": not Velmora's listening module";
            }
            return make ? std::unique_ptr<Listening>(make()) : nullptr;
        };
}

} // namespace velmora
