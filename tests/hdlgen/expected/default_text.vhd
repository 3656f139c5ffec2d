
-----------------------------------------------------------------------------
-- Proprietary to Varrow: generated for use with Varrow devices and tools.
-- Copyright (c) 2009 Varrow. All rights reserved.
--
-- You may use this file only in designs for Varrow devices.
-- It is provided as is, without warranty of any kind.
-- Do not redistribute it without the written consent of Varrow.
--
--Description:  Tapvane
--              Array of constant coefficients.
--
--Revision Information:
--Date         Description
--08Jan2009    Initial Release
--
--SVN Revision Information:
--SVN $Revision: $
--SVN $Data: $
--
--Resolved SARs
--SAR     Date    Who         Description
--
--Notes:
--

LIBRARY ieee; 
  USE ieee.std_logic_1164.all; 
  USE IEEE.NUMERIC_STD.all; 

ENTITY some_module_name_const_arr IS 
  GENERIC ( COEF_WIDTH  : INTEGER := 8; 
            TAPS        : INTEGER := 100; 
            COEF_SETS   : INTEGER := 1         ); 
  PORT ( 
    set       :  IN STD_LOGIC_VECTOR(3 DOWNTO 0); 
    coef_flat : OUT STD_LOGIC_VECTOR(TAPS*COEF_WIDTH-1 DOWNTO 0)  ); 
END ENTITY some_module_name_const_arr; 

ARCHITECTURE rtl OF some_module_name_const_arr IS 
  TYPE const_coef_arr IS ARRAY (0 TO COEF_SETS*TAPS-1) OF STD_LOGIC_VECTOR(COEF_WIDTH-1 DOWNTO 0); 
  SIGNAL coef_arr : const_coef_arr; 

BEGIN 
    -- coefficient_set_1
    coef_arr(    0) <= "0000000";    -- 0
    coef_arr(    1) <= "0000000";    -- 0
    coef_arr(    2) <= "0000000";    -- 0
    coef_arr(    3) <= "0000000";    -- 0
    coef_arr(    4) <= "0000000";    -- 0
    coef_arr(    5) <= "0000000";    -- 0
    coef_arr(    6) <= "0000000";    -- 0
    coef_arr(    7) <= "0000000";    -- 0
    coef_arr(    8) <= "0000000";    -- 0

    flat : for i in 0 to TAPS-1 generate 
          coef_flat(COEF_WIDTH*(i+1)-1 downto COEF_WIDTH*i) <=
                coef_arr((to_integer(unsigned(set)))*TAPS+TAPS-1-i);
    end generate; 

END ARCHITECTURE rtl; 
