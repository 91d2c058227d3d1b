#pragma once
// Fallbacks and mappings for single-value streams (a request, a load, a purchase step: one value
// then completion, or an error; completion alone means "no result"), as operators of the pipe:
//
//   auto settings = repository->Get(id)
//                   | VantaRxExtensions::SwitchIfEmpty([] { return Reactive::Return(Defaults()); })
//                   | VantaRxExtensions::SelectError(ToSettingsError);
//
// Building an operator only stores its arguments; the work starts anew for each subscription.

#include "core/rx/operators/CatchErrorWhere.h"
#include "core/rx/operators/ConcatObservables.h"
#include "core/rx/operators/SelectError.h"
#include "core/rx/operators/SelectMaybe.h"
#include "core/rx/operators/SelectWhere.h"
#include "core/rx/operators/SwitchIfEmpty.h"
#include "core/rx/operators/SwitchIfError.h"
