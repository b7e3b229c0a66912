#pragma once

#include <QHash>
#include <QPrinter>
#include <QVariant>

#include <memory>

namespace TestSupport {

// A printer of the system where no print system is: QPrinter itself over an engine that stands in for a print
// queue's (QPrinter::setEngines). As a real one, the engine keeps the job's settings, is active from the
// painter's begin to its end (QPrinter ignores settings changed meanwhile) and takes pages; it records, for
// the last job, the copy count it was given and the pages it took.
class StandInPrinter : public QPrinter
{
public:
    StandInPrinter();
    ~StandInPrinter() override;

    int jobCopies() const;   // the copy count in force when the last job began
    int jobPages() const;    // pages of the last job
    void refuseJobs();       // the next jobs do not start, as on a printer that is off

private:
    class Engine;
    std::unique_ptr<Engine> m_engine;
};

}
