#include "FirstPicture.h"

#include <QCoreApplication>
#include <QEvent>

namespace mewlark::qt {

void FirstPicture::watch(QObject& window) {
    if (watched_ || shown_)
        return;
    watched_ = &window;
    window.installEventFilter(this);
    // Gone before it ever painted: nothing is left to wait for.
    connect(&window, &QObject::destroyed, this, [this] {
        watched_ = nullptr;
        QMetaObject::invokeMethod(
            this, [this] { shown(); }, Qt::QueuedConnection);
    });
}

void FirstPicture::then(std::function<void()> action) {
    if (shown_)
        return action();
    waiting_.push_back(std::move(action));
    if (!watched_)
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (!watched_)
                    shown();
            },
            Qt::QueuedConnection);
}

bool FirstPicture::eventFilter(QObject* watched, QEvent* event) {
    if (watched == watched_ && event->type() == QEvent::Paint) {
        watched->removeEventFilter(this);
        // Last in the queue: the picture goes to the X server once the painting is done, perhaps
        // from a call that the painting queues.
        QCoreApplication::postEvent(this, new QEvent(QEvent::User), Qt::LowEventPriority);
    }
    return false;
}

void FirstPicture::customEvent(QEvent*) {
    shown();
}

void FirstPicture::shown() {
    if (shown_)
        return;
    shown_ = true;
    if (watched_)
        watched_->disconnect(this);
    for (auto& action : std::exchange(waiting_, {}))
        action();
}

} // namespace mewlark::qt
