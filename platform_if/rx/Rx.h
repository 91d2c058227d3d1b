#pragma once
// The reactive-streams facility in one include: observables and their operators, sources, subjects,
// disposables and schedulers. See docs/conventions.md ("Streams") for the rules of use.

#include "platform_if/rx/AsyncSubject.h"
#include "platform_if/rx/BehaviorSubject.h"
#include "platform_if/rx/CompositeDisposable.h"
#include "platform_if/rx/ConnectableObservable.h"
#include "platform_if/rx/Disposable.h"
#include "platform_if/rx/FrameSources.h"
#include "platform_if/rx/Observable.h"
#include "platform_if/rx/Observer.h"
#include "platform_if/rx/Pipe.h"
#include "platform_if/rx/ReplaySubject.h"
#include "platform_if/rx/Scheduler.h"
#include "platform_if/rx/SerialDisposable.h"
#include "platform_if/rx/Sources.h"
#include "platform_if/rx/Subject.h"
#include "platform_if/rx/TimeSources.h"
#include "platform_if/rx/Unit.h"
#include "platform_if/rx/VirtualTimeScheduler.h"
