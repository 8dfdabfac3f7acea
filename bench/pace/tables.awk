# Turns the samples of bench/pace.sh, one file for each seed, into Markdown tables with a column for each seed.
# The exit status is 1 when a target is missed.

BEGIN {
    kTutorialOver = 10
    kRebirthStage = 100
    kHeroCount = 25
    kNever = 1e9
}

FNR == 1 {
    seed[++runs] = FILENAME
    sub(/.*\//, "", seed[runs])
    tutorial[runs] = stageTen[runs] = firstLife[runs] = secondLife[runs] = kNever
    stage = 1
    stageStart = 0
    wasSkipped = "false"
}

{
    minute = $1 / 60
    life = $3 + 1

    if ($4 == kTutorialOver)
        keepLowest(tutorial, minute)
    if ($2 >= 10)
        keepLowest(stageTen, minute)

    # The rebirth can follow stage 100 before the next sample.
    if ($2 >= kRebirthStage || life > 1)
        keepLowest(firstLife, minute)
    if ($2 >= kRebirthStage && life == 2)
        keepLowest(secondLife, minute - firstLife[runs])

    if (life == 1) {
        keepHighest(slowestStage, runs, minute - stageStart)
        keepHighest(firstHeroes, runs, heroesHired($8))
        failures[runs] += $5 == "true" && wasSkipped == "false"
    }
    if ($2 != stage)
        stageStart = minute
    stage = $2
    wasSkipped = $5

    keepHighest(bestStage, runs, stage)
    keepHighest(mostHeroes, runs, heroesHired($8))
    rebirths[runs] = $3

    hours = int(($1 - 1) / 3600) + 1
    keepHighest(nodes, runs SUBSEP hours, $6)
    keepHighest(memory, runs SUBSEP hours, $7)
}

function keepLowest(figure, value) {
    if (value < figure[runs])
        figure[runs] = value
}

function keepHighest(figure, key, value) {
    if (value + 0 > figure[key] + 0)
        figure[key] = value + 0
}

function heroesHired(levelsAsJson,    levels, hero, count) {
    split(substr(levelsAsJson, 2), levels, ",")
    for (hero = 1; hero <= kHeroCount; ++hero)
        count += levels[hero] + 0 > 0
    return count
}

function header(titles,    run) {
    for (run = 1; run <= runs; ++run)
        titles = titles " | seed " seed[run]
    print "| " titles " |"
    gsub(/[^|]+/, " --- ", titles)
    print "|" titles "|"
}

function row(name, target, figure, format, lowest, highest,    run, isMet) {
    printf "| %s | %s |", name, target
    for (run = 1; run <= runs; ++run) {
        isMet = target == "" || (figure[run] >= lowest && figure[run] <= highest)
        printf " " format "%s |", figure[run], isMet ? "" : " MISSED"
        missed += !isMet
    }
    print ""
}

# By how many percent the highest value of any later hour exceeds that of the first.
function growth(figure, result,    run, hour) {
    for (run = 1; run <= runs; ++run)
        for (hour = 2; hour <= hours; ++hour)
            keepHighest(result, run, 100 * (figure[run, hour] / figure[run, 1] - 1))
}

END {
    for (run = 1; run <= runs; ++run)
        secondShare[run] = 100 * secondLife[run] / firstLife[run]
    growth(nodes, nodeGrowth)
    growth(memory, memoryGrowth)

    header("figure | target")
    row("tutorial over", "5 min at most", tutorial, "%.1f min", 0, 5)
    row("stage 10", "20 min at most", stageTen, "%.1f min", 0, 20)
    row("stage 100", "120 to 360 min", firstLife, "%.0f min", 120, 360)
    row("slowest stage before it", "20 min at most", slowestStage, "%.1f min", 0, 20)
    row("bosses failed before it", "some", failures, "%d", 2, kNever)
    row("heroes hired before it", "", firstHeroes, "%d")
    row("stage 100 again, after the rebirth", "", secondLife, "%.0f min")
    row("as a share of the first time", "below 100%", secondShare, "%.0f%%", 0, 99)
    row("best stage in " hours " hours", "", bestStage, "%d")
    row("most heroes hired", "", mostHeroes, "%d")
    row("rebirths", "", rebirths, "%d")
    row("growth of the nodes after the first hour", "10% at most", nodeGrowth, "%.0f%%", 0, 10)
    row("growth of the memory after the first hour", "25% at most", memoryGrowth, "%.0f%%", 0, 25)

    print ""
    header("hour")
    for (hour = 1; hour <= hours; ++hour) {
        printf "| %d |", hour
        for (run = 1; run <= runs; ++run)
            printf " %d nodes, %.1f MB |", nodes[run, hour], memory[run, hour]
        print ""
    }
    exit missed > 0
}
