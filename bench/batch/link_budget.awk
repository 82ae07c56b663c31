# The link budget an engineer would write as a one-liner, in plain double
# precision, for the realistic batch file of bench/batch_run (header
# id;site;freq;dist;ptx;prx;dish1;dish2;gain1;gain2;rain;obstacle, decimal
# commas): free-space loss plus rain, the two gains (from the dish where one
# is given), Rx level, fade margin and the first Fresnel radius at the
# obstacle (mid-path when none is given). kestrano-calc on all cores should
# finish the same file before this does.
BEGIN { FS = ";"; OFS = ";"; c = 3e8; pi = 3.14159265358979; print "id;loss;gain1;gain2;rx;margin;f1" }
NR > 1 {
    for (i = 3; i <= NF; i++) gsub(/,/, ".", $i)
    f = $3 * 1e6; d = $4
    g1 = $7 != "" ? 20 * log(pi * $7 / 100 * f / c) / log(10) - 3 : $9
    g2 = $8 != "" ? 20 * log(pi * $8 / 100 * f / c) / log(10) - 3 : $10
    loss = 20 * log(4 * pi * d * f / c) / log(10) + $11 * d / 1000
    rx = $5 + g1 + g2 - loss
    d1 = $12 != "" ? $12 : d / 2
    f1 = sqrt(d1 * (d - d1) / d * c / f)
    printf "%s;%.4g;%.4g;%.4g;%.4g;%.4g;%.4g\n", $1, loss, g1, g2, rx, rx - $6, f1
}
