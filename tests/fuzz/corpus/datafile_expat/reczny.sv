<BazaKsiazki ID='12'>
  <Obiekty Liczba='2'>
    <Obiekt ID='3' Tytul='A &amp; B &lt;&gt; &quot;&apos; &#x41;&#66;&#x1F600; ]]> > "' Autor="O'Neil"/>
    <Obiekt ID = "4" Tytul="e&#x301;&#9;&#10;"  ZDJ="1" ZDJN_1="x" ZDJP_1="y" />
    <!-- po książkach - tak --><?pi dane?><![CDATA[ <a> & ]]>tekst &amp; ]] >
  </Obiekty >
</BazaKsiazki>
<!-- koniec -->
<?koniec?>
