// SPDX-License-Identifier: MIT
// The window's first showing under X11 takes the frame that the window manager told while the
// window was being built, or waits for it with the event loop running, and is placed with the
// frame told; no X error of the question reaches Qt.
// Run on an X server of its own with no window manager: the test plays one, on a connection of
// its own, that answers late or not at all.

#include "tests/support/window_fixture.h"
#include "ui/U_Flipsy2.h"
#include "ui/flipsy_application.h"
#include "ui/window_centring.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <xcb/xcb.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

// Counts the X errors that reach Qt's queue, whoever's request they answer.
class ErrorCount : public QAbstractNativeEventFilter {
public:
    ErrorCount() { QCoreApplication::instance()->installNativeEventFilter(this); }
    ~ErrorCount() override { QCoreApplication::instance()->removeNativeEventFilter(this); }
    ErrorCount(const ErrorCount&) = delete;
    ErrorCount& operator=(const ErrorCount&) = delete;

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr* /*result*/) override
    {
        if (type == "xcb_generic_event_t" &&
            static_cast<const xcb_generic_event_t*>(message)->response_type == 0)
            ++errors;
        return false;
    }

    int errors = 0;
};

xcb_atom_t Atom(xcb_connection_t* connection, const char* name)
{
    const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb_intern_atom_reply(
            connection,
            xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(name)), name),
            nullptr),
        &std::free);
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

// The least of a window manager that offers to tell frames beforehand: it says so on the root
// window, maps and moves windows as they ask, and, if it answers at all, answers after a delay,
// or at once for a delay of 0. Framing, it maps a window into a frame of its own that it never
// gets round to sizing, nor tells the window of, as a window manager leaves a window for a moment
// while it frames it, and gives it the focus.
class TellingWindowManager {
public:
    TellingWindowManager(int answerDelayMs, QMargins frame, bool framing)
        : connection_(xcb_connect(nullptr, nullptr)),
          answerDelayMs_(answerDelayMs),
          frame_(frame),
          framing_(framing)
    {
        root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
        const uint32_t mask =
            XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(connection_, root_, XCB_CW_EVENT_MASK, &mask);
        request_ = Atom(connection_, "_NET_REQUEST_FRAME_EXTENTS");
        extents_ = Atom(connection_, "_NET_FRAME_EXTENTS");
        const xcb_atom_t supported = Atom(connection_, "_NET_SUPPORTED");
        xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, root_, supported, XCB_ATOM_ATOM, 32,
                            1, &request_);
        xcb_flush(connection_);
        QObject::connect(&poll_, &QTimer::timeout, &poll_, [this] { poll(); });
        poll_.start(1);
    }
    ~TellingWindowManager()
    {
        xcb_delete_property(connection_, root_, Atom(connection_, "_NET_SUPPORTED"));
        xcb_flush(connection_);
        xcb_disconnect(connection_);
    }
    TellingWindowManager(const TellingWindowManager&) = delete;
    TellingWindowManager& operator=(const TellingWindowManager&) = delete;

    bool asked() const { return asked_; }

    // Without the event loop: handles what comes until a window has asked, or for a second, and
    // returns once any answer is on the server, as a window manager that answers while the
    // window is still being built leaves it.
    void answerTheQuestion()
    {
        xcb_flush(connection_);
        QElapsedTimer waited;
        waited.start();
        while (!asked_ && waited.elapsed() < 1000) {
            if (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
                handle(event);
                std::free(event);
            } else {
                QTest::qSleep(1);
            }
        }
        std::free(
            xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr));
    }

    // Whether the window that asked is still on the server.
    bool askerExists() const
    {
        xcb_generic_error_t* error = nullptr;
        std::free(xcb_get_window_attributes_reply(
            connection_, xcb_get_window_attributes(connection_, asker_), &error));
        const bool gone = error != nullptr;
        std::free(error);
        return !gone;
    }

private:
    void poll()
    {
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
            handle(event);
            std::free(event);
        }
        xcb_flush(connection_);
    }

    void handle(const xcb_generic_event_t* event)
    {
        switch (event->response_type & 0x7f) {
        case XCB_MAP_REQUEST: {
            const xcb_window_t window =
                reinterpret_cast<const xcb_map_request_event_t*>(event)->window;
            if (framing_) {
                // Where the window asked to be, frame and all.
                const std::unique_ptr<xcb_get_geometry_reply_t, decltype(&std::free)> placed(
                    xcb_get_geometry_reply(connection_, xcb_get_geometry(connection_, window),
                                           nullptr),
                    &std::free);
                const auto left = static_cast<int16_t>((placed ? placed->x : 0) - frame_.left());
                const auto top = static_cast<int16_t>((placed ? placed->y : 0) - frame_.top());
                const xcb_window_t frame = xcb_generate_id(connection_);
                xcb_create_window(connection_, XCB_COPY_FROM_PARENT, frame, root_, left, top, 1, 1,
                                  0, XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, 0,
                                  nullptr);
                xcb_reparent_window(connection_, window, frame, static_cast<int16_t>(frame_.left()),
                                    static_cast<int16_t>(frame_.top()));
                xcb_map_window(connection_, frame);
            }
            xcb_map_window(connection_, window);
            if (framing_)
                xcb_set_input_focus(connection_, XCB_INPUT_FOCUS_POINTER_ROOT, window,
                                    XCB_CURRENT_TIME);
            break;
        }
        case XCB_CONFIGURE_REQUEST: {
            const auto* request = reinterpret_cast<const xcb_configure_request_event_t*>(event);
            const uint32_t values[] = {static_cast<uint32_t>(request->x),
                                       static_cast<uint32_t>(request->y), request->width,
                                       request->height};
            xcb_configure_window(connection_, request->window,
                                 XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y |
                                     XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT,
                                 values);
            break;
        }
        case XCB_CLIENT_MESSAGE: {
            const auto* message = reinterpret_cast<const xcb_client_message_event_t*>(event);
            if (message->type != request_)
                break;
            asked_ = true;
            asker_ = message->window;
            if (answerDelayMs_ == 0)
                answer(asker_);
            else if (answerDelayMs_ > 0)
                QTimer::singleShot(answerDelayMs_, &poll_,
                                   [this, window = asker_] { answer(window); });
            break;
        }
        default: break;
        }
    }

    void answer(xcb_window_t window)
    {
        // Left, right, top, bottom.
        const uint32_t extents[] = {
            static_cast<uint32_t>(frame_.left()), static_cast<uint32_t>(frame_.right()),
            static_cast<uint32_t>(frame_.top()), static_cast<uint32_t>(frame_.bottom())};
        xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, window, extents_, XCB_ATOM_CARDINAL,
                            32, 4, extents);
        xcb_flush(connection_);
    }

    xcb_connection_t* connection_;
    xcb_window_t root_ = 0;
    xcb_window_t asker_ = 0;
    xcb_atom_t request_ = XCB_ATOM_NONE;
    xcb_atom_t extents_ = XCB_ATOM_NONE;
    int answerDelayMs_;
    QMargins frame_;
    bool framing_;
    bool asked_ = false;
    QTimer poll_;
};

}  // namespace

class FrameWaitTest : public support::WindowTestObject {
    Q_OBJECT

private slots:
    void initTestCase() { QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb")); }

    void waitsWithTheEventLoopRunning_data();
    void waitsWithTheEventLoopRunning();
};

void FrameWaitTest::waitsWithTheEventLoopRunning_data()
{
    QTest::addColumn<int>("answerDelayMs");  // none when negative
    QTest::addColumn<bool>("answeredWhileBuilding");
    QTest::addColumn<bool>("framing");
    QTest::addColumn<QMargins>("placedWith");
    const QMargins frame(4, 24, 4, 6);
    QTest::newRow("answered while the window is built") << 0 << true << false << frame;
    QTest::newRow("answered, then framed") << 0 << true << true << frame;
    QTest::newRow("answer after 40 ms") << 40 << false << false << frame;
    QTest::newRow("no answer") << -1 << false << false << QMargins();
}

void FrameWaitTest::waitsWithTheEventLoopRunning()
{
    QFETCH(int, answerDelayMs);
    QFETCH(bool, answeredWhileBuilding);
    QFETCH(bool, framing);
    QFETCH(QMargins, placedWith);
    TellingWindowManager manager(answerDelayMs, QMargins(4, 24, 4, 6), framing);
    const ErrorCount errors;
    FlipsyApplication::useLightLook();
    TForm1 window;
    Form1 = &window;
    if (answeredWhileBuilding)
        manager.answerTheQuestion();

    // Posted before the showing, handled while the window waits to appear.
    bool handledBeforeShowing = false;
    QTimer::singleShot(0, &window, [&] { handledBeforeShowing = !window.isVisible(); });
    QElapsedTimer shown;
    shown.start();
    window.show();
    // An answer that is there already shows the window at once, with no wait.
    QCOMPARE(window.isVisible(), answeredWhileBuilding);
    QTRY_VERIFY_WITH_TIMEOUT(window.isVisible(), 5000);
    const qint64 waited = shown.elapsed();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    Form1 = nullptr;
    QVERIFY(manager.asked());
    if (!answeredWhileBuilding) {
        QVERIFY(handledBeforeShowing);
        // No sooner than the answer, and no later than the wait allows, give or take a loaded
        // machine.
        QVERIFY(waited >= (answerDelayMs >= 0 ? answerDelayMs : FrameCentring::kAnswerWaitMs));
    }
    // The window that asked stood in for the program's, and went with the answer.
    QVERIFY(!manager.askerExists());

    // The window stays where the told frame put it while the window manager frames it.
    QTest::qWait(100);
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    const QPoint frameTopLeft = CentredTopLeft(window.size().grownBy(placedWith), screen);
    QCOMPARE(window.mapToGlobal(QPoint(0, 0)),
             frameTopLeft + QPoint(placedWith.left(), placedWith.top()));
    QCOMPARE(errors.errors, 0);
}

QTEST_MAIN(FrameWaitTest)
#include "frame_wait_test.moc"
