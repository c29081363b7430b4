#include "uPrinterQueue.h"

#include "uPrintMgr.h"

#ifdef TOLVAR_HAVE_CUPS
#include <QCoreApplication>
#include <cups/cups.h>

#include <QByteArray>
#include <algorithm>
#include <iterator>

namespace {
// The queue's name as the server knows it: without an instance ("/name"),
// which holds only the user's own default options.
QByteArray QueueName(const QString& printer) {
    return printer.section(u'/', 0, 0).toUtf8();
}

// The server's answer to the last request on this thread.
struct TServerAnswer {
    ipp_status_t status;
    QString text;
    static TServerAnswer Last() {
        return {cupsLastError(), QString::fromUtf8(cupsLastErrorString())};
    }
    bool Ok() const { return status <= IPP_STATUS_OK_EVENTS_COMPLETE; }
};

// ". <text>" behind a sentence, or nothing for an empty text.
QString Cause(const QString& text) {
    return text.trimmed().isEmpty() ? QString() : QStringLiteral(". ") + text.trimmed();
}

TPrintError Unreachable(const QString& printer) {
    return TPrintError(
        QCoreApplication::translate("TPrinterQueue",
                                    "Der Druckserver des Druckers \"%1\" ist nicht erreichbar")
            .arg(printer));
}

// The queue's state as the server tells it now; throws when the server has
// no such queue or cannot be reached. A printer found on the network, whose
// queue the server makes for its first job, has no queue yet: Discovered().
class TDest {
public:
    explicit TDest(const QString& printer) {
        char uri[HTTP_MAX_URI];
        httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", 0,
                         "/printers/%s", QueueName(printer).constData());
        ipp_t* request = ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
        ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
        static const char* const wanted[] = {"printer-state", "printer-state-message",
                                             "printer-is-accepting-jobs"};
        ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes",
                      int(std::size(wanted)), nullptr, wanted);
        ipp_t* response = cupsDoRequest(CUPS_HTTP_DEFAULT, request, "/");
        const TServerAnswer answer = TServerAnswer::Last();
        if (response && answer.Ok()) {
            if (ipp_attribute_t* a = ippFindAttribute(response, "printer-state", IPP_TAG_ENUM))
                fStopped = ippGetInteger(a, 0) == IPP_PSTATE_STOPPED;
            if (ipp_attribute_t* a =
                    ippFindAttribute(response, "printer-is-accepting-jobs", IPP_TAG_BOOLEAN))
                fAccepting = ippGetBoolean(a, 0);
            if (ipp_attribute_t* a =
                    ippFindAttribute(response, "printer-state-message", IPP_TAG_TEXT))
                fMessage = QString::fromUtf8(ippGetString(a, 0, nullptr));
        }
        ippDelete(response);
        if (answer.Ok()) return;
        if (answer.status != IPP_STATUS_ERROR_NOT_FOUND) throw Unreachable(printer);
        cups_dest_t* found =
            cupsGetNamedDest(CUPS_HTTP_DEFAULT, QueueName(printer).constData(), nullptr);
        fDiscovered = found != nullptr;
        cupsFreeDests(found ? 1 : 0, found);
        if (!fDiscovered)
            throw TPrintError(
                QCoreApplication::translate("TPrinterQueue", "Den Drucker \"%1\" gibt es nicht")
                    .arg(printer));
    }

    // Unless the server says otherwise, the queue takes jobs and runs.
    bool Accepting() const { return fAccepting; }
    bool Stopped() const { return fStopped; }
    const QString& Message() const { return fMessage; }
    bool Discovered() const { return fDiscovered; }

private:
    bool fDiscovered = false;
    bool fAccepting = true;
    bool fStopped = false;
    QString fMessage;
};

// The jobs of this user on the queue, finished ones included.
class TJobs {
public:
    explicit TJobs(const QString& printer) {
        fCount = cupsGetJobs2(CUPS_HTTP_DEFAULT, &fJobs, QueueName(printer).constData(), 1,
                              CUPS_WHICHJOBS_ALL);
        if (fCount >= 0) return;
        // No queue (yet) holds no jobs; a server that does not answer is
        // another matter.
        if (cupsLastError() != IPP_STATUS_ERROR_NOT_FOUND) throw Unreachable(printer);
        fCount = 0;
    }
    ~TJobs() { cupsFreeJobs(std::max(0, fCount), fJobs); }
    TJobs(const TJobs&) = delete;
    TJobs& operator=(const TJobs&) = delete;

    int Newest() const {
        int newest = 0;
        for (int i = 0; i < fCount; ++i)
            newest = std::max(newest, fJobs[i].id);
        return newest;
    }
    // The newest job after `mark`, the one titled `title` if there is one.
    const cups_job_t* After(int mark, const QByteArray& title) const {
        const cups_job_t* found = nullptr;
        for (int i = 0; i < fCount; ++i) {
            const cups_job_t& job = fJobs[i];
            if (job.id <= mark) continue;
            const bool titled = job.title && title == job.title;
            const bool foundTitled = found && found->title && title == found->title;
            if (!found || (titled && !foundTitled) || (titled == foundTitled && job.id > found->id))
                found = &job;
        }
        return found;
    }

private:
    cups_job_t* fJobs = nullptr;
    int fCount = 0;
};
} // namespace

TQueueMark QueueBeforeJob(const QString& printer) {
    {
        const TDest dest(printer);
        if (!dest.Accepting())
            throw TPrintError(
                QCoreApplication::translate("TPrinterQueue",
                                            "Der Drucker \"%1\" nimmt keine Druckaufträge an")
                    .arg(printer) +
                Cause(dest.Message()));
        // A queue made for this job holds no earlier one.
        if (dest.Discovered()) return TQueueMark{};
    }
    return TQueueMark{TJobs(printer).Newest()};
}

void QueueAfterJob(const QString& printer, const QString& title, const TQueueMark& mark) {
    // The answer to handing over the job, before the questions below
    // replace it.
    const TServerAnswer handOver = TServerAnswer::Last();
    const TJobs jobs(printer);
    const cups_job_t* job = jobs.After(mark.lastJob, title.toLocal8Bit());
    if (!job)
        throw TPrintError(
            QCoreApplication::translate("TPrinterQueue",
                                        "Der Drucker \"%1\" hat den Druckauftrag nicht angenommen")
                .arg(printer) +
            Cause(handOver.Ok() ? QString() : handOver.text));
    if (job->state == IPP_JSTATE_CANCELED || job->state == IPP_JSTATE_ABORTED)
        throw TPrintError(
            QCoreApplication::translate("TPrinterQueue",
                                        "Der Druckauftrag am Drucker \"%1\" wurde abgebrochen")
                .arg(printer));
    const TDest dest(printer);
    if (dest.Stopped() && job->state != IPP_JSTATE_COMPLETED)
        throw TPrintError(
            QCoreApplication::translate("TPrinterQueue",
                                        "Der Drucker \"%1\" ist angehalten; der Druckauftrag "
                                        "wartet in seiner Warteschlange")
                .arg(printer) +
            Cause(dest.Message()));
}

#else

TQueueMark QueueBeforeJob(const QString&) {
    return {};
}

void QueueAfterJob(const QString&, const QString&, const TQueueMark&) {}

#endif
