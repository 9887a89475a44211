/* Shared fixture of the event tests: the core fixture's library, callbacks and camera,
 * with the camera's event service, a logged-in session (subscribed to the status topics
 * at login), the alarm callback recorded, and helpers that post notifications to the
 * library's event server as the camera would. */
#ifndef QX_EVENT_FIXTURE_H
#define QX_EVENT_FIXTURE_H

#include "core_fixture.h"
#include "fakedev_events.h"
#include "qx_sdk_event.h"

#include <vector>

/* A status report as the application receives it: the bytes its data pointer points to. */
struct StatusReport
{
    std::string user_id;
    ULONG type;
    bool null_data;
    std::vector<unsigned char> data;
};

/* The size of the data of a status report type. */
size_t status_data_size(ULONG type);

/* Records every report and alarm with a copy of its data. */
class EventSink
{
public:
    static EventSink &get()
    {
        static EventSink s;
        return s;
    }
    static void QX_SDK_STDCALL on_report(const CHAR *user, ULONG type, VOID *param)
    {
        StatusReport r{user ? user : "", type, param == nullptr, {}};
        if (param)
        {
            const unsigned char *p = static_cast<const unsigned char *>(param);
            r.data.assign(p, p + status_data_size(type));
        }
        {
            std::lock_guard<std::mutex> lock(get().m);
            get().reports.push_back(r);
        }
        get().cv.notify_all();
    }
    static void QX_SDK_STDCALL on_alarm(const CHAR *user, QX_SDK_ALARM_INFO_S *info)
    {
        {
            std::lock_guard<std::mutex> lock(get().m);
            get().alarm_users.push_back(user ? user : "");
            get().alarms.push_back(*info);
        }
        get().cv.notify_all();
    }
    void clear()
    {
        std::lock_guard<std::mutex> lock(m);
        reports.clear();
        alarms.clear();
        alarm_users.clear();
    }
    std::vector<StatusReport> status_reports()
    {
        std::lock_guard<std::mutex> lock(m);
        return reports;
    }
    std::vector<QX_SDK_ALARM_INFO_S> alarm_records()
    {
        std::lock_guard<std::mutex> lock(m);
        return alarms;
    }
    std::vector<std::string> alarm_user_ids()
    {
        std::lock_guard<std::mutex> lock(m);
        return alarm_users;
    }
    bool wait(size_t n_reports, size_t n_alarms, std::chrono::milliseconds timeout)
    {
        std::unique_lock<std::mutex> lock(m);
        return cv.wait_for(lock, timeout, [&] { return reports.size() >= n_reports && alarms.size() >= n_alarms; });
    }

private:
    std::mutex m;
    std::condition_variable cv;
    std::vector<StatusReport> reports;
    std::vector<QX_SDK_ALARM_INFO_S> alarms;
    std::vector<std::string> alarm_users;
};

class EventTest : public CoreTest
{
protected:
    void SetUp() override
    {
        CoreTest::SetUp();
        EventSink::get().clear();
        fakedev::install_event_service(dev, events);
        QX_SDK_RegReportCallBack(EventSink::on_report);
        ASSERT_EQ(QX_SDK_EVENT_RegAlarmTrapCallBack(EventSink::on_alarm, nullptr, 0), ERR_SDK_SUCCEED);
        user_id = login();
        ASSERT_TRUE(dev.wait_for("Subscribe", 1, std::chrono::milliseconds(2000)));
        status_address = subscription_prefix() + "1";
    }
    void TearDown() override
    {
        CoreTest::TearDown();
        gpfAlarmTrapCallBack = nullptr;
    }

    std::string subscription_prefix() const
    {
        return "http://127.0.0.1:" + std::to_string(dev.port()) + "/onvif/Events/SubManager?Idx=";
    }
    /* Subscribes the session to the alarm topics; returns the subscription's address. */
    std::string subscribe_alarms()
    {
        ULONG instance = 0;
        int param = 0;
        EXPECT_EQ(QX_SDK_EVENT_Subscribe(user_id.c_str(), QX_SDK_SUBSCRIBE_ALARM, &param, &instance), ERR_SDK_SUCCEED);
        return subscription_prefix() + std::to_string(instance);
    }
    /* Posts a Notify to the library's event server. */
    fakedev::PostResult notify(const std::vector<fakedev::NotifyMessage> &msgs)
    {
        return fakedev::post_soap(gusEventServerPort.load(), fakedev::notify_envelope(msgs));
    }
    /* A Notify that was handled gets no answer: the server closes the connection. */
    static bool handled(const fakedev::PostResult &r)
    {
        return r.connected && r.closed && r.status == 0 && r.response.empty();
    }
    /* A Notify that failed gets a SOAP fault. */
    static bool refused(const fakedev::PostResult &r)
    {
        return r.status >= 400 && r.response.find("Fault>") != std::string::npos;
    }
    QX_SDK_SUBSCRIBE_SLOT_S slot(int i)
    {
        QX_SDK_USER_INFO_S *u = QX_SDK_GetUserByUserID(user_id.c_str());
        QX_SDK_SUBSCRIBE_SLOT_S s;
        std::memset(&s, 0, sizeof s);
        if (u && static_cast<size_t>(i) >= sizeof u->astSubscribe / sizeof u->astSubscribe[0])
            ADD_FAILURE() << "the session holds no slot " << i;
        else if (u)
        {
            qx::Lock state(gpstUserStateMutex);
            s = u->astSubscribe[i];
        }
        return s;
    }

    fakedev::EventServiceConfig events;
    std::string user_id;
    std::string status_address;
};

#endif
