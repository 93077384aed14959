#include "Messages/ViewTiming.h"

#include <QTimer>

namespace Kestrio {

namespace {

class EventLoopViewTiming final : public ViewTiming {
public:
    [[nodiscard]] TimePoint now() const override { return std::chrono::steady_clock::now(); }

    void after(std::chrono::milliseconds delay, QObject *context, std::function<void()> action) override
    {
        // Owned by the context, so that it goes with it and never fires for an object that is gone.
        auto *timer = new QTimer(context);
        timer->setSingleShot(true);
        QObject::connect(timer, &QTimer::timeout, context, [timer, action = std::move(action)] {
            timer->deleteLater();
            action();
        });
        timer->start(delay);
    }
};

std::shared_ptr<ViewTiming> &installed()
{
    static std::shared_ptr<ViewTiming> timing;
    return timing;
}

} // namespace

std::shared_ptr<ViewTiming> ViewTiming::shared()
{
    std::shared_ptr<ViewTiming> &timing = installed();
    if (!timing)
        timing = std::make_shared<EventLoopViewTiming>();
    return timing;
}

void ViewTiming::setShared(std::shared_ptr<ViewTiming> timing)
{
    installed() = std::move(timing);
}

} // namespace Kestrio
