#pragma once
// Internal: access to the Firebird OO API and conversion of its failures
// into fb::Error. Not part of the public headers of the layer.

#include "FbError.h"

#include <firebird/Interface.h>

namespace fb::api {

Firebird::IMaster *master();
Firebird::IUtil *util();
Firebird::IProvider *provider();

// Builds an fb::Error from a failed status.
Error toError(Firebird::IStatus *status);

// Runs f with a throwing status wrapper; Firebird failures become fb::Error.
template <typename F>
auto call(F &&f) -> decltype(f(std::declval<Firebird::ThrowStatusWrapper &>()))
{
    Firebird::ThrowStatusWrapper status(master()->getStatus());
    try {
        if constexpr (std::is_void_v<decltype(f(status))>) {
            f(status);
            status.dispose();
        } else {
            auto result = f(status);
            status.dispose();
            return result;
        }
    } catch (const Firebird::FbException &e) {
        Error err = toError(e.getStatus());
        status.dispose();
        throw err;
    } catch (...) {
        status.dispose();
        throw;
    }
}

} // namespace fb::api
