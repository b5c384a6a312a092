#include "ModelBench.h"

#include "Baselines.h"
#include "GameData.h"
#include "ShownVehicle.h"
#include "Stopwatch.h"
#include "VehicleTableModel.h"

#include <QList>

#include <memory>

namespace {

// Times showing one entry, with a neighbouring entry shown before each run so
// that the fields really change.
double timeShow(ShownVehicle &fields, const QList<VehicleEntry> &entries, qsizetype at, int reps)
{
    const qsizetype other = at + 1 < entries.size() ? at + 1 : at - 1;
    return Stopwatch::MedianMs(
        reps, [&] { fields.show(entries[at].key); },
        [&] { fields.show(entries[std::max<qsizetype>(other, 0)].key); });
}

// Times one keystroke's worth of change to a text: a character added, then
// taken away again, alternately.
double timeEdits(const std::function<QString()> &get, const std::function<void(QString)> &set,
                 int reps)
{
    int run = 0;
    return Stopwatch::MedianMs(reps, [&] {
        const QString text = get();
        set(run++ % 2 == 0 ? text + QLatin1Char('5') : text.chopped(1));
    });
}

} // namespace

ModelBench::Figures ModelBench::Run(const QString &gameDir, int repetitions)
{
    Figures figures;
    // What a run builds is freed before the next run, outside the timing.
    struct Session
    {
        GameData data;
        QList<VehicleEntry> entries;
        ShownVehicle fields{data};
    };
    std::unique_ptr<Session> session;
    Baselines::SettleDisk();
    figures.load = Stopwatch::MedianMs(
        repetitions,
        [&] {
            session = std::make_unique<Session>();
            session->data.Load(gameDir);
            session->entries = session->data.Vehicles();
            if (!session->entries.isEmpty())
                session->fields.show(session->entries.first().key);
        },
        [&session] { session.reset(); });
    session.reset();

    GameData data;
    data.Load(gameDir);
    const QList<VehicleEntry> entries = data.Vehicles();
    if (entries.size() < 2) {
        figures.error = QStringLiteral("fewer than two vehicles listed");
        return figures;
    }
    ShownVehicle fields(data);
    const int quick = repetitions * 3 + 1;
    figures.showFirst = timeShow(fields, entries, 0, quick);
    figures.showMiddle = timeShow(fields, entries, entries.size() / 2, quick);
    figures.showLast = timeShow(fields, entries, entries.size() - 1, quick);

    fields.show(entries[entries.size() / 2].key);
    figures.valueEdit =
        timeEdits([&fields] { return fields.valueText(0); },
                  [&fields](const QString &t) { fields.setValueText(0, t); }, quick);
    figures.wheelEdit =
        timeEdits([&fields] { return fields.wheelSizeText(); },
                  [&fields](const QString &t) { fields.setWheelSizeText(t); }, quick);

    // What a table window does: a value written through the item model into
    // a row that is not on show.
    VehicleTableModel table(data);
    const QModelIndex middle = table.index(int(entries.size() / 2) + 1, 0);
    figures.setData =
        timeEdits([&table, &middle] { return middle.data().toString(); },
                  [&table, &middle](const QString &t) { table.setData(middle, t); }, quick);

    Baselines::SettleDisk();
    bool saved = true;
    figures.save = Stopwatch::MedianMs(repetitions, [&] { saved = saved && data.Save().ok(); });
    if (!saved) {
        figures.error = QStringLiteral("saving failed");
        return figures;
    }
    figures.ok = true;
    return figures;
}
