# Draws stage against play time as SVG, from the samples of bench/pace.sh: one file, and one line, for each seed.

BEGIN {
    kWidth = 800; kHeight = 420
    kLeft = 60; kRight = 780; kTop = 20; kBottom = 370
    kStagesPerRule = 50
    kSecondsPerPoint = 60
    colourCount = split("#1f6fb2 #d9730d #2e8b57 #a23b8f", colours)
}

FNR == 1 {
    seed[++runs] = FILENAME
    sub(/.*\//, "", seed[runs])
    stage = 1
}

# Both ends of a rebirth's drop are kept, so that it is drawn upright.
{
    if ($2 < stage)
        addPoint($1, stage)
    if ($2 < stage || FNR == 1 || $1 % kSecondsPerPoint == 0)
        addPoint($1, $2)
    stage = $2
    if (stage > bestStage)
        bestStage = stage
}

function addPoint(second, itsStage) {
    seconds[runs, ++points[runs]] = second
    stages[runs, points[runs]] = itsStage
}

function x(second) { return kLeft + (kRight - kLeft) * second / (hours * 3600) }
function y(itsStage) { return kBottom - (kBottom - kTop) * itsStage / topStage }

function line(x1, y1, x2, y2, colour, width) {
    printf "<line x1='%.1f' y1='%.1f' x2='%.1f' y2='%.1f' stroke='%s' stroke-width='%s'/>\n", x1, y1, x2, y2, colour, width
}

function text(left, baseline, anchor, words) {
    printf "<text x='%.1f' y='%.1f' text-anchor='%s' fill='#333'>%s</text>\n", left, baseline, anchor, words
}

END {
    topStage = (int(bestStage / kStagesPerRule) + 1) * kStagesPerRule
    printf "<svg xmlns='http://www.w3.org/2000/svg' width='%d' height='%d' font-family='sans-serif' font-size='14'>\n", kWidth, kHeight
    printf "<title>Stage against play time</title>\n<rect width='%d' height='%d' fill='white'/>\n", kWidth, kHeight

    for (hour = 0; hour <= hours; ++hour) {
        line(x(hour * 3600), kTop, x(hour * 3600), kBottom, "#ddd", 1)
        text(x(hour * 3600), kBottom + 20, "middle", hour)
    }
    for (stage = 0; stage <= topStage; stage += kStagesPerRule) {
        line(kLeft, y(stage), kRight, y(stage), "#ddd", 1)
        text(kLeft - 8, y(stage) + 5, "end", stage)
    }
    text((kLeft + kRight) / 2, kBottom + 42, "middle", "hours of play")
    printf "<text transform='translate(18 %d) rotate(-90)' text-anchor='middle' fill='#333'>stage</text>\n", (kTop + kBottom) / 2

    for (run = 1; run <= runs; ++run) {
        colour = colours[(run - 1) % colourCount + 1]
        printf "<polyline fill='none' stroke='%s' stroke-width='1.5' points='", colour
        for (point = 1; point <= points[run]; ++point)
            printf "%.1f,%.1f ", x(seconds[run, point]), y(stages[run, point])
        print "'/>"
        line(kLeft + 12, kTop + 20 * run, kLeft + 32, kTop + 20 * run, colour, 3)
        text(kLeft + 38, kTop + 20 * run + 5, "start", "seed " seed[run])
    }
    print "</svg>"
}
