# Rain fade (0.01 % of the year) and effective path length over rain rate and
# distance at 18 and 80 GHz (rain rates on the 5 mm/h grid plan_sweep prints). Usage:
#   plan_sweep > sweep.dat && gnuplot -e "data='sweep.dat'; out='sweep.png'" bench/plan_sweep.gp
if (!exists("data")) data = 'sweep.dat'
if (!exists("out")) out = 'plan_sweep.png'
set terminal pngcairo size 1400,1000 font ",10"
set output out
set multiplot layout 2,2 title "Rain fade exceeded 0.01 % of the year (P.838-3 + P.530-18), horizontal polarisation"
set grid
set key left top
set xlabel "path length (km)"
set ylabel "fade (dB)"
set title "18 GHz: fade vs distance"
plot for [R in "10 25 40 60 100 150"] data using ($1==R+0 ? $2 : 1/0):3 with lines title sprintf("R=%s mm/h", R)
set title "80 GHz: fade vs distance"
plot for [R in "10 25 40 60 100 150"] data using ($1==R+0 ? $2 : 1/0):5 with lines title sprintf("R=%s mm/h", R)
set ylabel "effective path d r (km)"
set title "18 GHz: effective path length"
plot for [R in "10 40 150"] data using ($1==R+0 ? $2 : 1/0):4 with lines title sprintf("R=%s mm/h", R), x with lines dt 2 lc rgb "gray" title "d"
set title "80 GHz: effective path length"
plot for [R in "10 40 150"] data using ($1==R+0 ? $2 : 1/0):6 with lines title sprintf("R=%s mm/h", R), x with lines dt 2 lc rgb "gray" title "d"
unset multiplot
