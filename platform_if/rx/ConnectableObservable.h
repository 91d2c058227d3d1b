#pragma once
// A stream whose subscribers share one subscription to its source, made by Connect (or by
// RefCount when the first subscriber arrives). Made by Observable::Publish (no replay) and
// Observable::Replay (late subscribers first receive what was recorded).
//
//   auto shared = source.Publish();
//   auto a = shared.Subscribe(...);
//   auto b = shared.Subscribe(...);
//   auto connection = shared.Connect();  // the source runs once for both

#include "platform_if/rx/Observable.h"
#include "platform_if/rx/ReplaySubject.h"
#include "platform_if/rx/Subject.h"

#include <mutex>

namespace Reactive {

template <class T>
class ConnectableObservable {
  public:
    ConnectableObservable(std::shared_ptr<const ObservableSource<T>> source, ObserverPtr<T> subject,
                          Observable<T> output)
        : state_(
              std::make_shared<State>(std::move(source), std::move(subject), std::move(output))) {}

    // Subscribes the shared subject to the source, once; while connected, returns the same
    // connection. Disposing it ends the source subscription; a later Connect starts a new one.
    DisposablePtr Connect() const { return State::Connect(state_); }

    // Connects when the first subscriber arrives and disconnects when the last one leaves.
    Observable<T> RefCount() const {
        return Detail::MakeObservable<T>([state = state_](const ObserverPtr<T>& observer) {
            auto subscription = state->output.Source()->Subscribe(observer);
            bool first;
            {
                std::lock_guard lock(state->mutex);
                first = ++state->subscribers == 1;
            }
            if (first) State::Connect(state);
            return Disposable::Create([state, subscription = std::move(subscription)] {
                subscription->Dispose();
                DisposablePtr last;
                {
                    std::lock_guard lock(state->mutex);
                    if (--state->subscribers == 0) last = state->connection;
                }
                if (last) last->Dispose();
            });
        });
    }

    Observable<T> AsObservable() const { return state_->output; }

    template <class... Handlers>
    DisposablePtr Subscribe(Handlers&&... handlers) const {
        return state_->output.Subscribe(std::forward<Handlers>(handlers)...);
    }

  private:
    struct State {
        State(std::shared_ptr<const ObservableSource<T>> source_, ObserverPtr<T> subject_,
              Observable<T> output_)
            : source(std::move(source_)),
              subject(std::move(subject_)),
              output(std::move(output_)) {}

        static DisposablePtr Connect(const std::shared_ptr<State>& state) {
            std::shared_ptr<SingleAssignmentDisposable> upstream;
            DisposablePtr connection;
            {
                std::lock_guard lock(state->mutex);
                if (state->connection) return state->connection;
                upstream = std::make_shared<SingleAssignmentDisposable>();
                std::weak_ptr<State> weak = state;
                connection = Disposable::Create([weak, upstream] {
                    upstream->Dispose();
                    if (auto alive = weak.lock()) {
                        std::lock_guard lock(alive->mutex);
                        alive->connection.reset();
                    }
                });
                state->connection = connection;
            }
            upstream->Set(state->source->Subscribe(state->subject));
            return connection;
        }

        std::mutex mutex;
        std::shared_ptr<const ObservableSource<T>> source;
        ObserverPtr<T> subject;
        Observable<T> output;
        DisposablePtr connection;
        int subscribers = 0;
    };

    std::shared_ptr<State> state_;
};

template <class T>
ConnectableObservable<T> Observable<T>::Publish() const {
    auto subject = std::make_shared<Subject<T>>();
    return ConnectableObservable<T>(source_, subject, subject->AsObservable());
}

template <class T>
ConnectableObservable<T> Observable<T>::Replay() const {
    auto subject = std::make_shared<ReplaySubject<T>>();
    return ConnectableObservable<T>(source_, subject, subject->AsObservable());
}

template <class T>
ConnectableObservable<T> Observable<T>::Replay(std::size_t bufferSize) const {
    auto subject = std::make_shared<ReplaySubject<T>>(bufferSize);
    return ConnectableObservable<T>(source_, subject, subject->AsObservable());
}

template <class T>
Observable<T> Observable<T>::Share() const {
    return Publish().RefCount();
}

}  // namespace Reactive
