<BazaKsiazki ID="3">
  <Obiekty Liczba="3">
    <Obiekt ID="1" Tytul="Pan Tadeusz" Autor="Autor 0; Współautor" RokWydania="1990" DataZakupu="12-05-2003" Uwagi="Pierwsza linia,&#13;&#10;&quot;druga&quot;; trzecia" DATAWPR="01-02-2024" cenazakupu="123456" ZDJ="1" ZDJN_1="okładka" ZDJP_1="/zdjecia/a.jpg" ZDJS_1="1" DOK="1" DOKN_1="strona" DOKP_1="https://example.org/?a=1&amp;b=2" DOKS_1=""/>
    <Obiekt ID="2" Tytul="Lalka &quot;wydanie&quot; &lt;II&gt; &amp; więcej" Autor="Autor 1; Współautor" RokWydania="1991" DataZakupu="05-2003" Przeczytana="1" Uwagi="Pierwsza linia,&#13;&#10;&quot;druga&quot;; trzecia" DATAWPR="01-02-2024" cenazakupu="246912" ZDJ="0" DOK="0"/>
    <Obiekt ID="3" Tytul="Żółć" Autor="Autor 2; Współautor" RokWydania="1992" DataZakupu="12-05-2003" Uwagi="Pierwsza linia,&#13;&#10;&quot;druga&quot;; trzecia" DATAWPR="01-02-2024" cenazakupu="370368" ZDJ="0" DOK="0"/>
  </Obiekty>
</BazaKsiazki>
