# Sources (relative to the source tree) compiled alone rather than in a batch with their
# folder's other files: their file-local names clash with a neighbour's.
set(tavrel_unity_alone
  tests/db/test_programy_lancuchy.cpp
  tests/db/test_serologia.cpp
  tests/db/test_stado.cpp
  tests/db/test_stale.cpp
  tests/dictionaries/test_dict_import.cpp
  tests/dictionaries/test_dict_lekarz.cpp
  tests/dictionaries/test_dict_nrstada.cpp
  tests/dictionaries/test_dict_podp.cpp
  tests/dictionaries/test_dict_zaklad.cpp
  tests/exports/test_konserwacja.cpp
  tests/mainwindow/test_amain_menu.cpp
  tests/mainwindow/test_amain_okna.cpp
  tests/mainwindow/test_amain_przyciski.cpp
  tests/mainwindow/test_amain_wpisy.cpp
  tests/plans/test_plan_import.cpp
  tests/plans/test_plan_lekarz.cpp
  tests/programmes/test_asf_pojedyncze.cpp
  tests/programmes/test_asf_pojedyncze_okno.cpp
  tests/programmes/test_asf_reguly.cpp
  tests/programmes/test_asf_wyniki.cpp
  tests/programmes/test_asf_zapis.cpp
  tests/programmes/test_badanie_gruzlica.cpp
  tests/programmes/test_badanie_import.cpp
  tests/programmes/test_badanie_kolczyk.cpp
  tests/programmes/test_csf_okna.cpp
  tests/programmes/test_csf_partia.cpp
  tests/programmes/test_csf_pliki.cpp
  tests/programmes/test_csf_probki.cpp
  tests/programmes/test_csf_wymiana.cpp
  tests/programmes/test_partia_auj_wymiana.cpp
  tests/programmes/test_rachunki_model.cpp
  tests/programmes/test_salmonella_okno.cpp
  tests/programmes/test_salmonella_ramki.cpp
  tests/programmes/test_salmonella_raport.cpp
  tests/programmes/test_szczepienia_okno.cpp
  tests/programmes/test_szczepienia_pliki.cpp
  tests/programmes/test_wlosnie_plik.cpp
  tests/programmes/test_zestawienia_auj.cpp
  tests/programmes/test_zestawienia_gr.cpp
  tests/programmes/test_zestawienia_ser.cpp
  tests/mainwindow/test_amain_przyciski.cpp
  # The tests' main, in an object of its own in the support library: a program with a main
  # of its own (the fuzz driver) then takes the support's other code without it.
  tests/support/testmain.cpp
)
