// Times written as their grid: the curves of the seven investigation windows written as CSV and
// read back, every time the nominal grid time in its shortest decimal and every pressure the
// same double; the values window's times of a zoomed view.
#include <QtTest>
#include <algorithm>
#include <cmath>
#include <functional>

#include "chart/curve_export.h"
#include "chart/grid_time.h"
#include "model/pressure.h"

using chart::ChartPoint;

namespace {

using Run = std::function<void(const model::CurvePointSink&)>;

// The three curves of a run, each in time order as the chart keeps it.
std::vector<chart::CurvePoints> curvesOf(const Run& run) {
    std::vector<chart::CurvePoints> curves{{QStringLiteral("1"), Qt::red, {}},
                                           {QStringLiteral("2"), Qt::green, {}},
                                           {QStringLiteral("3"), Qt::blue, {}}};
    run([&](int, int curve, double t, double p) {
        curves[static_cast<std::size_t>(curve - 1)].points.push_back({t, p, Qt::red});
    });
    for (auto& c : curves) {
        std::stable_sort(c.points.begin(), c.points.end(),
                         [](const ChartPoint& a, const ChartPoint& b) { return a.x < b.x; });
    }
    return curves;
}

const model::ThreeCurves kCurves{{{1, 1.2, 500}, {1.5, 1.2, 500}, {2, 1.2, 500}}};

double readNumber(QString text) {
    bool ok = false;
    const double value = text.replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
    return ok ? value : std::nan("");
}

}  // namespace

Q_DECLARE_METATYPE(Run)

class TestGridTime : public QObject {
    Q_OBJECT

  private slots:
    // The steps of the seven windows: 0.01 s in the diastole and the cardiac-cycle windows,
    // 0.02 s in the systole windows; every model time is a whole number of hundredths.
    void csvTimesAreTheGrid_data() {
        QTest::addColumn<Run>("run");
        QTest::addColumn<int>("stepHundredths");
        const Run diastole = [](const model::CurvePointSink& sink) {
            model::RunDiastolicDecay(120, kCurves, sink);
        };
        const auto systole = [](model::HandOut handOut) {
            return Run([handOut](const model::CurvePointSink& sink) {
                model::RunSystolicEjection(kCurves, handOut, sink);
            });
        };
        const auto cycle = [](const model::CardiacCycleTiming& timing) {
            return Run([&timing](const model::CurvePointSink& sink) {
                model::RunCardiacCycle(timing, 500, 1, 1.2, 1.5, 1.2, 2, 1.2, sink);
            });
        };
        QTest::newRow("Form9, diastole, X") << diastole << 1;
        QTest::newRow("Form24, diastole, C") << diastole << 1;
        QTest::newRow("Form20, systole, Qmax") << systole(model::HandOut::EachCurve) << 2;
        QTest::newRow("Form26, systole, X") << systole(model::HandOut::EachTimePoint) << 2;
        QTest::newRow("Form28, systole, C") << systole(model::HandOut::EachTimePoint) << 2;
        QTest::newRow("Form16, cycle, C") << cycle(model::kForm16Timing) << 1;
        QTest::newRow("Form22, cycle, X") << cycle(model::kForm22Timing) << 1;
    }
    void csvTimesAreTheGrid() {
        QFETCH(Run, run);
        QFETCH(int, stepHundredths);
        const auto curves = curvesOf(run);
        const QByteArray csv = chart::curvesCsv(curves, {"Кривая", "время (с)", "давление"},
                                                QLocale(QLocale::Russian));
        const QStringList lines =
            QString::fromUtf8(csv.mid(3)).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        qsizetype row = 1;
        int noisy = 0;
        for (const auto& curve : curves) {
            QVERIFY(!curve.points.empty());
            QCOMPARE(std::lround(chart::GridTime(curve.points).step() * 100), stepHundredths);
            for (const ChartPoint& p : curve.points) {
                QVERIFY(row < lines.size());
                const QStringList fields = lines[row++].split(QLatin1Char(';'));
                QCOMPARE(fields.size(), 3);
                QCOMPARE(fields[0], curve.title);
                // The nominal time: the whole hundredths the accumulated time stands for, as the
                // double nearest to that decimal (a correctly rounded division), written as the
                // shortest decimal that reads back as it.
                const long hundredths = std::lround(p.x * 100);
                const double nominal = static_cast<double>(hundredths) / 100;
                QCOMPARE(fields[1], chart::exactNumber(nominal, QLatin1Char(',')));
                QVERIFY(readNumber(fields[1]) == nominal);
                if (p.x != nominal) ++noisy;
                const double pressure = readNumber(fields[2]);
                QVERIFY2(pressure == p.y && std::signbit(pressure) == std::signbit(p.y),
                         qPrintable(fields[2]));
            }
        }
        QCOMPARE(row, lines.size());
        // The grids do accumulate rounding: the text is not merely the time as it was.
        QVERIFY(noisy > 0);
    }

    // A time off the grid is written as exactly as a pressure in the file, and rounded to the
    // step's digits in the values window; times with no step to go by are written exactly.
    void timesOffTheGrid_data() {
        QTest::addColumn<double>("time");
        QTest::addColumn<QString>("exact");
        QTest::addColumn<QString>("rounded");
        QTest::newRow("on the grid") << 0.1 + 0.2 << "0,3"
                                     << "0,3";
        QTest::newRow("a zoomed view's edge") << 0.123456789 << "0,123456789"
                                              << "0,12";
        QTest::newRow("an edge on a whole second") << 0.99999 << "0,99999"
                                                   << "1";
        QTest::newRow("between grid times") << 1.0 / 3 << "0,3333333333333333"
                                            << "0,33";
    }
    void timesOffTheGrid() {
        QFETCH(double, time);
        QFETCH(QString, exact);
        QFETCH(QString, rounded);
        std::vector<ChartPoint> grid;
        double t = 0;
        for (int i = 0; i < 60; ++i, t += 0.01) grid.push_back({t, 100, Qt::red});
        grid.push_back({time, 100, Qt::red});
        const chart::GridTime times(grid);
        QCOMPARE(times.exact(time, QLatin1Char(',')), exact);
        QCOMPARE(times.rounded(time, QLatin1Char(',')), rounded);
    }

    void noStep() {
        const chart::GridTime single({{0.30000000000000004, 1, Qt::red}});
        QCOMPARE(single.step(), 0.0);
        QCOMPARE(single.exact(0.30000000000000004, QLatin1Char('.')), "0.30000000000000004");
        const chart::GridTime none({});
        QCOMPARE(none.exact(1e290, QLatin1Char('.')), "1e+290");
    }
};

QTEST_MAIN(TestGridTime)
#include "test_grid_time.moc"
