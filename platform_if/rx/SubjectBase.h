#pragma once
// What every subject shares: the list of current observers, read by delivery as an immutable
// snapshot so that observers may subscribe, dispose or publish while a value is being delivered,
// the stream's end, kept for observers that arrive later, and the subject protocol built on them.

#include "platform_if/rx/Observable.h"

#include <mutex>

namespace Reactive::Detail {

template <class T>
class SubjectCore {
  public:
    using Observers = std::vector<ObserverPtr<T>>;

    // The snapshot of observers to deliver a value to; null when the stream ended or none listen.
    std::shared_ptr<const Observers> Snapshot() const {
        std::lock_guard lock(mutex_);
        return observers_;
    }

    // Marks the end and returns the observers to tell; null when the stream had already ended.
    std::shared_ptr<const Observers> End(std::exception_ptr error) {
        std::lock_guard lock(mutex_);
        if (stopped_) return nullptr;
        stopped_ = true;
        error_ = std::move(error);
        auto observers = std::move(observers_);
        return observers ? observers : std::make_shared<const Observers>();
    }

    bool Add(const ObserverPtr<T>& observer) {
        std::lock_guard lock(mutex_);
        if (stopped_) return false;
        auto next = std::make_shared<Observers>(observers_ ? *observers_ : Observers{});
        next->push_back(observer);
        observers_ = std::move(next);
        return true;
    }

    void Remove(const IObserver<T>* observer) {
        std::lock_guard lock(mutex_);
        if (!observers_) return;
        auto next = std::make_shared<Observers>();
        next->reserve(observers_->size());
        bool removed = false;  // one subscription: the same observer may be subscribed twice
        for (const auto& o : *observers_) {
            if (!removed && o.get() == observer) {
                removed = true;
            } else {
                next->push_back(o);
            }
        }
        if (next->empty()) {
            observers_.reset();
        } else {
            observers_ = std::move(next);
        }
    }

    bool IsStopped() const {
        std::lock_guard lock(mutex_);
        return stopped_;
    }
    std::exception_ptr Error() const {
        std::lock_guard lock(mutex_);
        return error_;
    }
    bool HasObservers() const {
        std::lock_guard lock(mutex_);
        return observers_ && !observers_->empty();
    }
    std::mutex& Mutex() const { return mutex_; }

    // In subscription order; an exception from an observer (a subscription without an error
    // handler rethrows its error) leaves at once, so the observers after it miss that
    // notification, and goes back to whoever called OnNext, OnError or OnCompleted.
    template <class Deliver>
    static void DeliverToAll(const Observers& observers, Deliver deliver) {
        for (const auto& observer : observers) deliver(*observer);
    }

    static void DeliverEnd(IObserver<T>& observer, const std::exception_ptr& error) {
        if (error) {
            observer.OnError(error);
        } else {
            observer.OnCompleted();
        }
    }
    static void DeliverEnd(const Observers& observers, const std::exception_ptr& error) {
        DeliverToAll(observers, [&error](IObserver<T>& observer) { DeliverEnd(observer, error); });
    }
    static void DeliverNext(const Observers& observers, const T& value) {
        DeliverToAll(observers, [&value](IObserver<T>& observer) { observer.OnNext(value); });
    }

  private:
    mutable std::mutex mutex_;
    std::shared_ptr<const Observers> observers_;
    bool stopped_ = false;
    std::exception_ptr error_;
};

// The handle of one subject subscription; holds the subject weakly, so a forgotten handle keeps
// nothing alive.
template <class T, class Subject>
class SubjectSubscription final : public IDisposable {
  public:
    SubjectSubscription(std::weak_ptr<const Subject> subject, const IObserver<T>* observer)
        : subject_(std::move(subject)), observer_(observer) {}
    void Dispose() override {
        if (auto subject = subject_.lock()) subject->Unsubscribe(observer_);
        subject_.reset();
    }

  private:
    std::weak_ptr<const Subject> subject_;
    const IObserver<T>* observer_;
};

// The subject protocol, shared through CRTP: a subject `Derived` says only what it keeps and what a
// new observer is first given, by defining any of these (the defaults keep and give nothing):
//   void Record(const T& value);                  // under the state lock, before delivery
//   Greeting GreetingFor(bool live) const;       // under the state lock, as the observer joins
//   static void Greet(IObserver<T>&, const Greeting&);        // outside the lock, before the end
//   void DeliverEndTo(IObserver<T>&, const std::exception_ptr&) const;  // after the end
// Nothing is delivered under a lock, so observers may publish, subscribe or dispose from their
// handlers. A subject that befriends this base may keep those hooks private.
template <class T, class Derived>
class SubjectBase : public IObserver<T>,
                    public ObservableSource<T>,
                    public std::enable_shared_from_this<Derived> {
  public:
    void OnNext(const T& value) override {
        std::shared_ptr<const typename SubjectCore<T>::Observers> observers;
        {
            std::lock_guard lock(mutex_);
            if (core_.IsStopped()) return;
            Self().Record(value);
            observers = core_.Snapshot();
        }
        if (observers) SubjectCore<T>::DeliverNext(*observers, value);
    }
    void OnError(std::exception_ptr error) override { End(std::move(error)); }
    void OnCompleted() override { End(nullptr); }

    DisposablePtr Subscribe(const ObserverPtr<T>& observer) const override {
        std::unique_lock lock(mutex_);
        const bool live = core_.Add(observer);
        const auto greeting = Self().GreetingFor(live);
        lock.unlock();
        Derived::Greet(*observer, greeting);
        if (live) {
            return std::make_shared<SubjectSubscription<T, Derived>>(this->weak_from_this(),
                                                                     observer.get());
        }
        Self().DeliverEndTo(*observer, core_.Error());
        return Disposable::Empty();
    }

    template <class... Handlers>
    DisposablePtr Subscribe(Handlers&&... handlers) const {
        return AsObservable().Subscribe(std::forward<Handlers>(handlers)...);
    }

    Observable<T> AsObservable() const { return Observable<T>(this->shared_from_this()); }
    bool HasObservers() const { return core_.HasObservers(); }
    void Unsubscribe(const IObserver<T>* observer) const { core_.Remove(observer); }

  protected:
    struct NoGreeting {};
    using Greeting = NoGreeting;

    void Record(const T&) {}
    Greeting GreetingFor(bool) const { return {}; }
    static void Greet(IObserver<T>&, const NoGreeting&) {}
    void DeliverEndTo(IObserver<T>& observer, const std::exception_ptr& error) const {
        SubjectCore<T>::DeliverEnd(observer, error);
    }

    // Guards what the subject keeps beside its observers, together with the observer list.
    std::mutex& StateMutex() const { return mutex_; }
    bool HasEnded() const { return core_.IsStopped(); }
    std::exception_ptr Error() const { return core_.Error(); }

  private:
    Derived& Self() { return static_cast<Derived&>(*this); }
    const Derived& Self() const { return static_cast<const Derived&>(*this); }

    // Once the end is marked, what the subject kept can no longer change, so the end is delivered
    // outside the lock from what it holds then.
    void End(std::exception_ptr error) {
        std::shared_ptr<const typename SubjectCore<T>::Observers> observers;
        {
            std::lock_guard lock(mutex_);
            observers = core_.End(error);
        }
        if (!observers) return;
        SubjectCore<T>::DeliverToAll(*observers, [this, &error](IObserver<T>& observer) {
            Self().DeliverEndTo(observer, error);
        });
    }

    mutable std::mutex mutex_;
    mutable SubjectCore<T> core_;
};

}  // namespace Reactive::Detail
