/*
 * Adds the remote value reader to the type registry.
 */
#include "services/register.h"

#include "services/remote/remote_data_receiver.h"

void RegisterRemoteTypes(engine::TypeRegistry& types) { types.Add<RemoteDataReceiver>(); }
